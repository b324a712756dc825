// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The infinitives of the bank's verbs.
#include "content/verbs.h"

#include <algorithm>
#include <array>

namespace {

constexpr bool kStressedEnding = true;

// One verb a line: the stem its prompts write, then the infinitive. In the
// order of the stems' letters as the lookup takes them (ё, U+0451, after я),
// the verb without -ся before the one with it.
// clang-format off
constexpr std::array kVerbs{
    Verb{u"беле", u"белеть"},
    Verb{u"брод", u"бродить"},
    Verb{u"вдыха", u"вдыхать"},
    Verb{u"вер", u"верить"},
    Verb{u"верт", u"вертеть"},
    Verb{u"верт", u"вертеться"},
    Verb{u"вид", u"видеть"},
    Verb{u"воз", u"возить"},
    Verb{u"вору", u"воровать"},
    Verb{u"вспомина", u"вспоминать"},
    Verb{u"встреча", u"встречаться"},
    Verb{u"вывод", u"выводить"},
    Verb{u"выйд", u"выйти"},
    Verb{u"вымазыва", u"вымазывать"},
    Verb{u"выпарива", u"выпаривать"},
    Verb{u"высушива", u"высушивать"},
    Verb{u"вытека", u"вытекать"},
    Verb{u"вытян", u"вытянуть"},
    Verb{u"выход", u"выходить"},
    Verb{u"глад", u"гладить"},
    Verb{u"гон", u"гнать"},
    Verb{u"готов", u"готовить"},
    Verb{u"держ", u"держать"},
    Verb{u"добавля", u"добавлять"},
    Verb{u"доверя", u"доверять"},
    Verb{u"донос", u"доноситься"},
    Verb{u"достига", u"достигать"},
    Verb{u"дремл", u"дремать"},
    Verb{u"дума", u"думать"},
    Verb{u"дыш", u"дышать"},
    Verb{u"дыш", u"дышаться"},
    Verb{u"ед", u"ехать"},
    Verb{u"жар", u"жарить"},
    Verb{u"желте", u"желтеть"},
    Verb{u"забива", u"забивать"},
    Verb{u"забыва", u"забывать"},
    Verb{u"завис", u"зависеть"},
    Verb{u"загружа", u"загружать"},
    Verb{u"закро", u"закрыть"},
    Verb{u"заменя", u"заменять"},
    Verb{u"замет", u"заметить"},
    Verb{u"замеча", u"замечать"},
    Verb{u"запаса", u"запасать"},
    Verb{u"заполня", u"заполнять"},
    Verb{u"запомн", u"запомнить"},
    Verb{u"запреща", u"запрещать"},
    Verb{u"зате", u"затеять"},
    Verb{u"затягива", u"затягивать"},
    Verb{u"зелене", u"зеленеть"},
    Verb{u"зна", u"знать"},
    Verb{u"зябн", u"зябнуть"},
    Verb{u"игра", u"играть"},
    Verb{u"испытыва", u"испытывать"},
    Verb{u"исчезн", u"исчезнуть"},
    Verb{u"кин", u"кинуть"},
    Verb{u"копа", u"копать"},
    Verb{u"крас", u"красить"},
    Verb{u"красне", u"краснеть"},
    Verb{u"круж", u"кружить"},
    Verb{u"крут", u"крутиться"},
    Verb{u"куку", u"куковать"},
    Verb{u"ла", u"лаять"},
    Verb{u"лет", u"лететь", kStressedEnding},
    Verb{u"линя", u"линять"},
    Verb{u"лов", u"ловить"},
    Verb{u"люб", u"любить"},
    Verb{u"маш", u"махать"},
    Verb{u"меша", u"мешать"},
    Verb{u"мож", u"мочь"},
    Verb{u"мёрзн", u"мёрзнуть"},
    Verb{u"наде", u"надеяться"},
    Verb{u"надува", u"надувать"},
    Verb{u"называ", u"называть"},
    Verb{u"называ", u"называться"},
    Verb{u"наклоня", u"наклонять"},
    Verb{u"наклоня", u"наклоняться"},
    Verb{u"нанизыва", u"нанизывать"},
    Verb{u"напира", u"напирать"},
    Verb{u"наскакива", u"наскакивать"},
    Verb{u"наслажда", u"наслаждаться"},
    Verb{u"наход", u"находить"},
    Verb{u"наход", u"находиться"},
    Verb{u"ненавид", u"ненавидеть"},
    Verb{u"нос", u"носить"},
    Verb{u"обраща", u"обращать"},
    Verb{u"одева", u"одевать"},
    Verb{u"озира", u"озираться"},
    Verb{u"озябн", u"озябнуть"},
    Verb{u"окружа", u"окружать"},
    Verb{u"опуст", u"опустить"},
    Verb{u"останов", u"остановить"},
    Verb{u"ответ", u"ответить"},
    Verb{u"откидыва", u"откидывать"},
    Verb{u"отстан", u"отстать"},
    Verb{u"охраня", u"охранять"},
    Verb{u"пада", u"падать"},
    Verb{u"пар", u"парить"},
    Verb{u"паш", u"пахать"},
    Verb{u"пиш", u"писать"},
    Verb{u"пляш", u"плясать"},
    Verb{u"подбира", u"подбираться"},
    Verb{u"подлета", u"подлетать"},
    Verb{u"поднима", u"поднимать"},
    Verb{u"поднима", u"подниматься"},
    Verb{u"подогрева", u"подогревать"},
    Verb{u"подтека", u"подтекать"},
    Verb{u"подшива", u"подшивать"},
    Verb{u"покрут", u"покрутить"},
    Verb{u"покрыва", u"покрывать"},
    Verb{u"пол", u"полоть"},
    Verb{u"полива", u"поливать"},
    Verb{u"полож", u"положить"},
    Verb{u"получа", u"получать"},
    Verb{u"помн", u"помнить"},
    Verb{u"помога", u"помогать"},
    Verb{u"помож", u"помочь"},
    Verb{u"понима", u"понимать"},
    Verb{u"попада", u"попадать"},
    Verb{u"посмотр", u"посмотреть"},
    Verb{u"постро", u"построить"},
    Verb{u"прибыва", u"прибывать"},
    Verb{u"придержива", u"придерживать"},
    Verb{u"прижима", u"прижиматься"},
    Verb{u"принима", u"принимать"},
    Verb{u"принос", u"приносить"},
    Verb{u"прокрич", u"прокричать", kStressedEnding},
    Verb{u"пронизыва", u"пронизывать"},
    Verb{u"проход", u"проходить"},
    Verb{u"прыга", u"прыгать"},
    Verb{u"пряч", u"прятать"},
    Verb{u"пряч", u"прятаться"},
    Verb{u"пуга", u"пугать"},
    Verb{u"работа", u"работать"},
    Verb{u"раду", u"радоваться"},
    Verb{u"разгада", u"разгадать"},
    Verb{u"разжима", u"разжимать"},
    Verb{u"различ", u"различить"},
    Verb{u"разруб", u"разрубить"},
    Verb{u"растоп", u"растопить"},
    Verb{u"расчища", u"расчищать"},
    Verb{u"расчёсыва", u"расчёсывать"},
    Verb{u"рису", u"рисовать"},
    Verb{u"ро", u"рыть"},
    Verb{u"руш", u"рушить"},
    Verb{u"свар", u"сварить"},
    Verb{u"свет", u"светить"},
    Verb{u"сворачива", u"сворачивать"},
    Verb{u"сия", u"сиять"},
    Verb{u"скач", u"скакать"},
    Verb{u"складыва", u"складывать"},
    Verb{u"скле", u"склеить"},
    Verb{u"слыш", u"слышать"},
    Verb{u"слыш", u"слышаться"},
    Verb{u"смотр", u"смотреть"},
    Verb{u"собира", u"собирать"},
    Verb{u"собира", u"собираться"},
    Verb{u"соединя", u"соединять"},
    Verb{u"спаса", u"спасать"},
    Verb{u"спор", u"спорить"},
    Verb{u"спрос", u"спросить"},
    Verb{u"ступа", u"ступать"},
    Verb{u"суш", u"сушить"},
    Verb{u"существу", u"существовать"},
    Verb{u"тащ", u"тащить"},
    Verb{u"терп", u"терпеть"},
    Verb{u"тороп", u"торопиться"},
    Verb{u"тоску", u"тосковать"},
    Verb{u"трога", u"трогать"},
    Verb{u"труд", u"трудиться"},
    Verb{u"туш", u"тушить"},
    Verb{u"тян", u"тянуть"},
    Verb{u"убива", u"убивать"},
    Verb{u"увяда", u"увядать"},
    Verb{u"удивля", u"удивлять"},
    Verb{u"удивля", u"удивляться"},
    Verb{u"украша", u"украшать"},
    Verb{u"укрепля", u"укреплять"},
    Verb{u"услыш", u"услышать"},
    Verb{u"хлюпа", u"хлюпать"},
    Verb{u"хоч", u"хотеть"},
    Verb{u"черне", u"чернеть"},
    Verb{u"чита", u"читать"},
    Verb{u"чувству", u"чувствовать"},
    Verb{u"шага", u"шагать"},
    Verb{u"шевел", u"шевелить"},
    Verb{u"шевел", u"шевелиться"},
    Verb{u"щебеч", u"щебетать"},
    Verb{u"щупа", u"щупать"},
};
// clang-format on

// The verb itself: a leading word ("не", "он") and its space go.
std::u16string_view verbPart(std::u16string_view prompt)
{
    const std::size_t space = prompt.rfind(u' ');
    return space == std::u16string_view::npos ? prompt : prompt.substr(space + 1);
}

bool isReflexive(std::u16string_view word) noexcept { return word.ends_with(u"ся") || word.ends_with(u"сь"); }

// The table's order, which the lookup halves.
bool isBefore(const Verb& a, const Verb& b) noexcept
{
    return a.stem != b.stem ? a.stem < b.stem : !isReflexive(a.infinitive) && isReflexive(b.infinitive);
}

}  // namespace

std::span<const Verb> verbs() noexcept { return kVerbs; }

const Verb* verbOf(std::u16string_view prompt) noexcept
{
    const std::u16string_view verb = verbPart(prompt);
    const std::size_t gap = verb.find(u'.');
    if (gap == std::u16string_view::npos)
        return nullptr;
    // The key: the stem, and an infinitive with -ся exactly when the prompt's ending has it.
    const Verb key{verb.substr(0, gap), isReflexive(verb) ? u"ся" : u""};
    const auto* found = std::lower_bound(kVerbs.begin(), kVerbs.end(), key, isBefore);
    if (found == kVerbs.end() || isBefore(key, *found))
        return nullptr;
    return &*found;
}

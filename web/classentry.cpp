// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the class page's script (class.js) calls: the results a class sent,
// read from the chat the teacher pastes, and what they add up to. Texts
// cross as pageio.h says; the answers are lines of fields apart by tabs,
// which no name or word of a result holds (core/plainline.h).

#include "content/variantbank.h"
#include "core/classsummary.h"
#include "core/resultreader.h"
#include "core/resulttext.h"
#include "core/runtext.h"
#include "web/pageio.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<ReadResult>& results()
{
    static std::vector<ReadResult> read;
    return read;
}

std::u16string_view fromText(PupilFrom from)
{
    switch (from) {
    case PupilFrom::Text: return u"text";
    case PupilFrom::Chat: return u"chat";
    case PupilFrom::Nowhere: return u"nowhere";
    }
    return u"nowhere";
}

void addField(std::u16string& line, std::u16string_view field)
{
    if (!line.empty())
        line += u'\t';
    line += field;
}

std::u16string joined(const std::vector<std::u16string>& words)
{
    std::u16string text;
    for (const std::u16string& word : words)
        text.append(text.empty() ? u"" : u", ").append(word);
    return text;
}

// One result's line: its line in the chat, the pupil, where the name came
// from ("text", "chat", "nowhere"), the fault's text (empty for a result
// read); then, for a result read: the variant, its end as written, right
// answers, the grade as written and its place in the grades (0 for a
// five), the seconds, the words missed, and 1 or 0 for edited, too fast
// and latest, and the pupil's count of runs.
std::u16string resultLine(const ReadResult& read)
{
    std::u16string line = decimalText(read.line);
    addField(line, read.pupil);
    addField(line, fromText(read.from));
    addField(line, faultText(read.fault));
    if (read.fault == ReadFault::None) {
        const DrillVariant& variant = *VariantBank::find(read.variant);
        addField(line, decimalText(read.variant));
        addField(line, writtenTime(read.endedAt));
        addField(line, decimalText(read.result.correctCount));
        addField(line, gradeText(read.result.grade));
        addField(line, decimalText(static_cast<int>(read.result.grade)));
        addField(line, decimalText(read.result.seconds));
        addField(line, joined(missedWords(variant, read.result.wrong)));
        addField(line, read.edited ? u"1" : u"0");
        addField(line, read.tooFast ? u"1" : u"0");
        addField(line, read.latest ? u"1" : u"0");
        addField(line, decimalText(read.runsOfPupil));
    }
    return line;
}

}  // namespace

// Reads the chat the page gave; the count of results found, those listed
// for a fault among them.
SORVENKA_EXPORT(class_read) int classRead()
{
    results() = readResults(pageInput());
    return static_cast<int>(results().size());
}

// Every result found, in the chat's order, a line each (resultLine).
SORVENKA_EXPORT(class_results) void classResults()
{
    std::u16string text;
    for (const ReadResult& read : results())
        text.append(text.empty() ? u"" : u"\n").append(resultLine(read));
    handText(text);
}

// What the results read add up to: a first line with their count, the
// count of those not read and the count of each grade, five first; then a
// line for each rule the class got wrong, its name, its count of mistakes
// and each word with its count; last a line of all the mistakes so, with
// no name.
SORVENKA_EXPORT(class_summary) void classSummary()
{
    const ClassSummary summary = summarise(results());
    std::u16string text = decimalText(summary.results);
    addField(text, decimalText(summary.unread));
    for (const int count : summary.grades)
        addField(text, decimalText(count));
    const auto addWords = [&text](const std::vector<WordCount>& words) {
        for (const WordCount& word : words) {
            text.append(u"\t").append(word.word);
            text.append(u"\t").append(decimalText(word.count));
        }
    };
    for (const GroupMistakes& group : summary.groups) {
        text.append(u"\n").append(groupText(group.group)).append(u"\t").append(decimalText(group.count));
        addWords(group.words);
    }
    int mistakes = 0;
    for (const GroupMistakes& group : summary.groups)
        mistakes += group.count;
    text.append(u"\n\t").append(decimalText(mistakes));
    addWords(summary.words);
    handText(text);
}

// The texts the class page shows that the reader gives: 0 the grades'
// names, tab apart, five first; 1 the marks "изменён", too fast, latest and
// "без имени".
SORVENKA_EXPORT(class_texts) void classTexts(int which)
{
    std::u16string text;
    if (which == 0) {
        for (const Grade grade : kGrades)
            addField(text, gradeText(grade));
    } else {
        for (const std::u16string_view mark : {kEditedMark, kTooFastMark, kLatestMark, kNoName})
            addField(text, mark);
    }
    handText(text);
}

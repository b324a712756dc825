// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/resultreader.h"

#include "content/variantbank.h"
#include "core/chatline.h"
#include "core/fnv1a.h"
#include "core/plainline.h"
#include "core/resulttext.h"
#include "core/runcode.h"

#include <algorithm>
#include <map>
#include <span>
#include <unordered_set>

namespace {

// The lines a result has after its first: the name, six of the run and the
// code, with room for a few a pupil added. Past them a text without its
// code has been cut.
constexpr std::size_t kLongestResult = 12;

// The code's label without its space, which a messenger may take away.
constexpr std::u16string_view kCodeMark = kCodeLabel.substr(0, kCodeLabel.size() - 1);

bool isCodeLine(std::u16string_view line) noexcept { return line.starts_with(kCodeMark); }

std::u16string_view codeOf(std::u16string_view line) noexcept
{
    line.remove_prefix(std::min(kCodeMark.size(), line.size()));
    while (!line.empty() && line.front() == u' ')
        line.remove_prefix(1);
    return line;
}

// A run of lines from "Сорвенка" on, as the chat gave them. One is kept
// from a text to the next, so that room for its lines is made once.
class Block {
public:
    void start(int line, std::u16string_view sender, std::u16string_view first)
    {
        line_ = line;
        sender_.assign(sender);
        count_ = 0;
        add(first);
        open_ = true;
    }
    void add(std::u16string_view text)
    {
        if (count_ < lines_.size())
            lines_[count_].assign(text);
        else
            lines_.emplace_back(text);
        ++count_;
    }
    void close() noexcept { open_ = false; }

    bool open() const noexcept { return open_; }
    int line() const noexcept { return line_; }
    std::u16string_view sender() const noexcept { return sender_; }
    std::span<const std::u16string> lines() const noexcept { return {lines_.data(), count_}; }
    // The same for the same lines, whatever else differs.
    std::uint64_t key() const noexcept
    {
        Fnv1a fnv;
        for (const std::u16string& line : lines()) {
            fnv.add(line);
            fnv.add(u'\n');
        }
        return fnv.value();
    }

private:
    int line_ = 0;
    std::u16string sender_;
    std::vector<std::u16string> lines_;
    std::size_t count_ = 0;
    bool open_ = false;
};

bool isLineEnd(char16_t c) noexcept { return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029'; }

// The lines of a text, whatever ends them: CR LF, LF, CR or Unicode's own.
std::vector<std::u16string_view> linesOf(std::u16string_view text)
{
    std::vector<std::u16string_view> lines;
    const char16_t* const end = text.data() + text.size();
    for (const char16_t* start = text.data();; ++start) {
        const char16_t* stop = start;
        while (stop != end && !isLineEnd(*stop))
            ++stop;
        lines.emplace_back(start, static_cast<std::size_t>(stop - start));
        if (stop == end)
            return lines;
        start = stop;
        if (*start == u'\r' && start + 1 != end && start[1] == u'\n')
            ++start;
    }
}

// A result of the line, named by the text's name, else by the chat.
ReadResult resultAt(int line, std::u16string_view name, std::u16string_view sender)
{
    ReadResult read;
    read.line = line;
    if (!name.empty()) {
        read.pupil = name;
        read.from = PupilFrom::Text;
    } else if (!sender.empty()) {
        read.pupil = sender;
        read.from = PupilFrom::Chat;
    } else {
        read.pupil = kNoName;
        read.from = PupilFrom::Nowhere;
    }
    return read;
}

ReadResult faultAt(int line, std::u16string_view sender, ReadFault fault)
{
    ReadResult read = resultAt(line, {}, sender);
    read.fault = fault;
    return read;
}

// A block that ends with its code: the run the code carries, and whether
// the text around it is the one the code makes.
ReadResult readBlock(const Block& block)
{
    std::u16string_view name;
    const std::span<const std::u16string> lines = block.lines();
    for (const std::u16string& line : lines)
        if (line.starts_with(kNameLabel)) {
            name = std::u16string_view(line).substr(kNameLabel.size());
            break;
        }
    ReadResult read = resultAt(block.line(), name, block.sender());
    const std::optional<ReadCode> code = readRunCode(codeOf(lines.back()), name);
    if (!code) {
        read.fault = ReadFault::BadCode;
        return read;
    }
    read.variant = code->run.variant;
    read.endedAt = code->run.endedAt;
    read.result = runResult(code->run.answers, code->run.seconds);
    read.tooFast = read.result.seconds < kSquareCount;

    // The code's own line is left to the check, which forgives its case.
    const std::u16string made = resultText(*VariantBank::find(read.variant), read.result, read.endedAt, name);
    const std::vector<std::u16string_view> madeLines = linesOf(made);
    const bool sameText =
        madeLines.size() == lines.size() && std::equal(lines.begin(), lines.end() - 1, madeLines.begin());
    read.edited = !code->checkHolds || !sameText;
    return read;
}

class ChatReader {
public:
    void take(std::u16string_view raw)
    {
        ++lineNumber_;
        line_.clear();
        appendPlainLine(line_, raw);
        const ChatLine chat = unwrapChatLine(line_);
        if (chat.startsMessage) {
            endBlock();
            sender_ = chat.sender;
        }
        if (chat.text.empty())
            return;
        if (chat.text == kResultHeading) {
            endBlock();
            block_.start(lineNumber_, sender_, chat.text);
            return;
        }
        if (!block_.open()) {
            if (isCodeLine(chat.text))
                takeLoneCode(chat.text);
            return;
        }
        block_.add(chat.text);
        if (isCodeLine(chat.text)) {
            // A text seen before is not read again.
            if (isNew(block_))
                results_.push_back(readBlock(block_));
            block_.close();
        } else if (block_.lines().size() > kLongestResult) {
            endBlock();
        }
    }

    std::vector<ReadResult> finish()
    {
        endBlock();
        markLatest();
        return std::move(results_);
    }

private:
    // A block that ends before its code.
    void endBlock()
    {
        if (!block_.open())
            return;
        keep(block_, faultAt(block_.line(), block_.sender(), ReadFault::NoCode));
        block_.close();
    }

    // The end of a text whose start is not in the chat; a line that only
    // looks like a code is some other message.
    void takeLoneCode(std::u16string_view line)
    {
        if (!readRunCode(codeOf(line), {}))
            return;
        Block lone;
        lone.start(lineNumber_, sender_, line);
        keep(lone, faultAt(lineNumber_, sender_, ReadFault::NoStart));
    }

    bool isNew(const Block& block) { return seen_.insert(block.key()).second; }

    void keep(const Block& block, ReadResult read)
    {
        if (isNew(block))
            results_.push_back(std::move(read));
    }

    void markLatest()
    {
        std::map<std::u16string, std::vector<ReadResult*>> runs;
        for (ReadResult& read : results_)
            if (read.fault == ReadFault::None && read.from != PupilFrom::Nowhere)
                runs[read.pupil].push_back(&read);
        for (auto& [pupil, reads] : runs) {
            // Minutes, then the later in the chat, which a stable pick of the last maximum gives.
            const auto latest =
                std::max_element(reads.rbegin(), reads.rend(), [](const ReadResult* a, const ReadResult* b) {
                    return minutesOf(a->endedAt) < minutesOf(b->endedAt);
                });
            for (ReadResult* read : reads) {
                read->runsOfPupil = static_cast<int>(reads.size());
                read->latest = read == *latest;
            }
        }
    }

    int lineNumber_ = 0;
    std::u16string line_;
    std::u16string sender_;
    Block block_;
    std::unordered_set<std::uint64_t> seen_;
    std::vector<ReadResult> results_;
};

}  // namespace

std::vector<ReadResult> readResults(std::u16string_view chat)
{
    ChatReader reader;
    for (const std::u16string_view line : linesOf(chat))
        reader.take(line);
    return reader.finish();
}

std::u16string_view faultText(ReadFault fault) noexcept
{
    switch (fault) {
    case ReadFault::None: return u"";
    case ReadFault::NoCode: return u"текст обрезан: нет последней строки «Код: …»";
    case ReadFault::NoStart: return u"текст обрезан: нет начала, строки «Сорвенка»";
    case ReadFault::BadCode: return u"код в последней строке не читается";
    }
    return u"";
}

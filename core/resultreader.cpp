// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/resultreader.h"

#include "content/variantbank.h"
#include "core/chatline.h"
#include "core/plainline.h"
#include "core/resulttext.h"
#include "core/runcode.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace {

// The lines a result has after its first: the name, six of the run and the
// code, with room for a few a pupil added. Past them a text without its
// code has been cut.
constexpr std::size_t kLongestResult = 12;

bool startsWith(std::u16string_view text, std::u16string_view start) noexcept
{
    return text.substr(0, start.size()) == start;
}

// The code's line with or without the space after its label.
bool isCodeLine(std::u16string_view line) noexcept { return startsWith(line, kCodeLabel.substr(0, 4)); }

std::u16string_view codeOf(std::u16string_view line) noexcept
{
    line.remove_prefix(std::min<std::size_t>(4, line.size()));
    while (!line.empty() && line.front() == u' ')
        line.remove_prefix(1);
    return line;
}

// A run of lines from "Сорвенка" on, as the chat gave them.
struct Block {
    int line = 0;
    std::u16string sender;
    std::vector<std::u16string> lines;
};

std::vector<std::u16string_view> linesOf(std::u16string_view text)
{
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r' && text[end] != u'\u2028' &&
               text[end] != u'\u2029')
            ++end;
        lines.push_back(text.substr(start, end - start));
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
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
    for (const std::u16string& line : block.lines)
        if (startsWith(line, kNameLabel)) {
            name = std::u16string_view(line).substr(kNameLabel.size());
            break;
        }
    ReadResult read = resultAt(block.line, name, block.sender);
    const std::optional<ReadCode> code = readRunCode(codeOf(block.lines.back()), name);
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
    const bool sameText = madeLines.size() == block.lines.size() &&
                          std::equal(block.lines.begin(), block.lines.end() - 1, madeLines.begin());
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
            block_ = Block{.line = lineNumber_, .sender = sender_, .lines = {std::u16string(chat.text)}};
            return;
        }
        if (!block_) {
            if (isCodeLine(chat.text))
                takeLoneCode(chat.text);
            return;
        }
        block_->lines.emplace_back(chat.text);
        if (isCodeLine(chat.text)) {
            keep(*block_, readBlock(*block_));
            block_.reset();
        } else if (block_->lines.size() > kLongestResult) {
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
        if (!block_)
            return;
        keep(*block_, faultAt(block_->line, block_->sender, ReadFault::NoCode));
        block_.reset();
    }

    // The end of a text whose start is not in the chat; a line that only
    // looks like a code is some other message.
    void takeLoneCode(std::u16string_view line)
    {
        if (!readRunCode(codeOf(line), {}))
            return;
        keep(Block{.line = lineNumber_, .sender = sender_, .lines = {std::u16string(line)}},
             faultAt(lineNumber_, sender_, ReadFault::NoStart));
    }

    void keep(const Block& block, ReadResult read)
    {
        std::u16string key;
        for (const std::u16string& line : block.lines)
            key.append(line).append(u"\n");
        if (seen_.insert(std::move(key)).second)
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
    std::optional<Block> block_;
    std::unordered_set<std::u16string> seen_;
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

#pragma once

// Text taken from an input file, remembering where each part came from so
// that a fault found in the finished text (a character the bank cannot
// hold, a marker) is reported at its line and column in the input.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange.h"

// What a reader that holds its input (a GIFT question's lines) gives its
// texts instead of positions: an offset into that input, which tells the
// line and column only when a message asks for them. Positions so given
// must be asked for while the reader still holds that input.
class InputPositions
{
public:
    virtual SourcePosition At(std::size_t offset) const = 0;

protected:
    ~InputPositions() = default;
};

// A place in the input: a position, or an offset into a reader's input.
// Small enough to be handed on in registers.
class InputPlace
{
public:
    InputPlace(SourcePosition at = {}) : at_(at) {}
    InputPlace(const InputPositions &input, std::size_t offset) : input_(&input), offset_(offset) {}

    SourcePosition Position() const { return input_ ? input_->At(offset_) : at_; }
    // Whether the place is an offset, which can be moved on by bytes.
    bool IsOffset() const { return input_ != nullptr; }
    InputPlace MovedOn(std::size_t bytes) const { return {*input_, offset_ + bytes}; }

private:
    const InputPositions *input_ = nullptr; // null: the place is at_
    union
    {
        SourcePosition at_;
        std::size_t offset_;
    };
};

class SourceText
{
public:
    void Clear();
    bool Empty() const { return text_.empty(); }
    std::string_view Text() const { return text_; }

    // Where the text begins in the input, also when it is empty.
    SourcePosition Start() const { return start_.Position(); }
    void SetStart(InputPlace at);

    // Characters copied one for one from the input, the first at `at`.
    void AppendCopied(std::string_view utf8, InputPlace at);
    // Text standing for the input at `at`, such as an escape or an entity:
    // each of its characters is reported there.
    void AppendStandIn(std::string_view utf8, InputPlace at);

    // The input position of the character at a byte offset of Text().
    SourcePosition PositionOf(std::size_t offset) const { return PlaceOf(offset).Position(); }
    // The same as a place, whose position is worked out when asked.
    InputPlace PlaceOf(std::size_t offset) const;

    // Appends other's bytes [from, to) with their positions.
    void AppendFrom(const SourceText &other, std::size_t from, std::size_t to);

    // Removes spaces and tabs from both ends.
    void TrimBlanks();
    // Removes spaces and tabs from the end.
    void RemoveTrailingBlanks();
    // Removes the first count bytes.
    void RemovePrefix(std::size_t count);

    // Texts change places, with their room: readers hand fields on so.
    friend void swap(SourceText &a, SourceText &b) noexcept
    {
        a.text_.swap(b.text_);
        a.anchors_.swap(b.anchors_);
        std::swap(a.start_, b.start_);
        std::swap(a.started_, b.started_);
        a.cursorOffset_ = b.cursorOffset_ = std::string::npos;
    }

private:
    struct Anchor
    {
        Anchor(std::size_t offset, InputPlace at, bool copied) : Offset(offset), At(at), Copied(copied) {}
        std::size_t Offset;
        InputPlace At;
        bool Copied;
    };
    void Anchored(InputPlace at, bool copied);

    std::string text_;
    std::vector<Anchor> anchors_;
    InputPlace start_;
    bool started_ = false;
    // The last position counted in copied text: texts are mostly walked
    // forwards, so the next column is counted on from it.
    mutable std::size_t cursorAnchor_ = 0;
    mutable std::size_t cursorOffset_ = std::string::npos;
    mutable int cursorColumn_ = 0;
};

// One question as a reader found it, before any bank rule is applied.
// Texts are UTF-8. Objects are reused from question to question, so that a
// long input costs no allocation per question.
class ImportedQuestion
{
public:
    void Clear();

    SourcePosition At;                // where the question begins
    std::optional<std::int32_t> Level; // a level of its own (CSV)
    SourcePosition LevelAt;
    SourceText Picture;
    // The picture came from the question's own markup (an <img>): a
    // question whose picture is not in the pictures folder is left out.
    bool PictureMustBeThere = false;
    // A picture the input carries inside it (Moodle XML does): the name of
    // its file there and its bytes, with where it was shown. It is made
    // the question's picture, written into the pictures folder beside the
    // bank, when the question is stored.
    std::string EmbeddedPictureName;
    std::string EmbeddedPicture;
    SourcePosition EmbeddedPictureAt;
    SourceText Question;

    // The answers, the correct one first.
    std::span<SourceText> Answers() { return {answers_.data(), count_}; }
    std::span<const SourceText> Answers() const { return {answers_.data(), count_}; }
    // A new empty answer at the end.
    SourceText &AddAnswer();
    void RemoveLastAnswer();

private:
    std::vector<SourceText> answers_;
    std::size_t count_ = 0;
};

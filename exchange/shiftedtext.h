#pragma once

// Superscript and subscript text (<sup>, <sub>) in an [html] text, turned
// into raised or lowered characters where each of its characters has such
// a form.

#include <cstddef>
#include <string>
#include <string_view>

// Superscript or subscript text, held back until its tag closes and then
// turned into raised or lowered characters as a whole, or lost.
class ShiftedText
{
public:
    struct Ending
    {
        std::u32string Characters; // raised or lowered
        std::string Lost;          // what is lost instead, or empty
    };

    bool Active() const { return shift_ != 0; }
    void Start(int shift, std::size_t at)
    {
        shift_ = shift;
        at_ = at;
        text_.clear();
    }
    void Add(std::string_view utf8) { text_ += utf8; }
    void Add(char32_t cp);
    // Ends it: its characters raised or lowered, or what is lost when one
    // of them has no such form. Both empty when none was started.
    Ending End();
    std::size_t At() const { return at_; }

private:
    int shift_ = 0; // 1 raised, -1 lowered
    std::size_t at_ = 0;
    std::string text_;
};

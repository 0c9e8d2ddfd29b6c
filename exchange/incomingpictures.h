#pragma once

// Pictures that come inside an input file (Moodle XML carries them), on
// their way into the pictures folder beside the bank. Each is made into what
// the question window shows (picture/boxpicture.h) and held aside, in an
// unnamed temporary file, until the bank is written: nothing goes into the
// folder unless the bank does too, and nothing there is ever replaced.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <sys/types.h>

#include "base/filedescriptor.h"

// The bank's name for a picture file: the file's name without folder and
// ending, with each character a picture name in the bank cannot hold (a
// marker, "/ \ < > : \" | ?", a control character; with windows1252, one
// that Windows-1252 lacks) replaced by "_", as is a dot that follows a
// dot or stands at either end; no blanks at the ends. "Group 29.png" gives
// "Group 29"; an empty result "picture".
std::string BankPictureName(std::string_view fileName, bool windows1252 = false);

class IncomingPictures
{
public:
    // folder: the pictures folder, ending with "/". windows1252: names must
    // fit a Windows-1252 bank.
    IncomingPictures(std::string folder, bool windows1252);

    struct Taken
    {
        std::optional<std::string> Name; // the bank's name, UTF-8
        std::string Reason;              // why there is none
    };

    // Converts the picture and holds it aside under a name of its own: the
    // file's (BankPictureName), or with "-2", "-3"... when the folder or this
    // import has another picture of that name. A picture already there
    // byte for byte (as converted, or as it came) keeps that file. Throws
    // OutputError when it cannot be held aside.
    Taken Take(std::string_view fileName, std::string_view bytes);

    // Writes the pictures held aside into the folder, making the folder if
    // it is missing, never over another file. Throws OutputError, the
    // folder then as it was.
    void Commit();
    // Removes what Commit wrote: the bank it belongs to could not be put in
    // place.
    void Undo();

    const std::string &Folder() const { return folder_; }
    // After Commit: the files written, and the pictures found there already.
    int Written() const { return static_cast<int>(written_.size()); }
    int Found() const { return found_; }

private:
    struct Held
    {
        std::string Name;
        off_t Offset = 0;
        std::size_t Size = 0;
        std::size_t Hash = 0;
        bool There = false; // in the folder already, the same bytes
    };

    bool IsHeld(const Held &held, std::string_view jpeg) const;
    // there: the same picture is in the folder already, so nothing is
    // held but its name.
    void HoldAside(const std::string &name, std::string_view jpeg, bool there);
    void WriteOut(const Held &held);

    std::string folder_;
    bool windows1252_;
    FileDescriptor aside_; // the converted pictures, one after another
    off_t asideSize_ = 0;
    std::vector<Held> held_;
    std::unordered_map<std::string, std::size_t> heldByName_;
    std::unordered_set<std::string> otherPictures_; // names in the folder that another picture has
    std::vector<std::string> written_;
    bool madeFolder_ = false;
    int found_ = 0;
};

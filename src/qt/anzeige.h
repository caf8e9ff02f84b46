#pragma once
// Without a display, Qt ends the program inside QApplication's constructor
// with an English message and abort(). While an AnzeigeWache lives, that end
// becomes a German message on stderr, naming each display tried and why it
// failed, and status 1; Qt's other messages of that time are held back and
// given out when the application has started. It also chooses the platform
// Qt starts on (see anzeigewahl.h).

namespace ww {

class AnzeigeWache {
public:
    // Made before the application, with the program's arguments.
    AnzeigeWache(int argc, char** argv);
    // Once the application is there.
    ~AnzeigeWache();
    AnzeigeWache(const AnzeigeWache&) = delete;
    AnzeigeWache& operator=(const AnzeigeWache&) = delete;
};

}  // namespace ww

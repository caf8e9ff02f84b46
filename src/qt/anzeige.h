#pragma once
// Without a display, Qt ends the program inside QApplication's constructor
// with an English message and abort(). While an AnzeigeWache lives, that end
// becomes a German message on stderr and status 1; Qt's other messages of
// that time are held back and given out when the application has started.

namespace ww {

class AnzeigeWache {
public:
    AnzeigeWache();
    ~AnzeigeWache();
    AnzeigeWache(const AnzeigeWache&) = delete;
    AnzeigeWache& operator=(const AnzeigeWache&) = delete;
};

}  // namespace ww

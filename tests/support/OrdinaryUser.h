#pragma once

#include <unistd.h>

// Runs its scope as the user "nobody" when the tests run as root, for whom
// no file or folder is read-only; for anyone else it changes nothing. Root
// stays the saved user, so the destructor can take it back.
class OrdinaryUser {
public:
    static constexpr uid_t Nobody = 65534;

    OrdinaryUser()
    {
        if (geteuid() == 0)
            switched = setresgid(Nobody, Nobody, 0) == 0 && setresuid(Nobody, Nobody, 0) == 0;
    }

    ~OrdinaryUser()
    {
        if (switched && setresuid(0, 0, 0) == 0)
            setresgid(0, 0, 0);
    }

    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool switched = false;
};

#pragma once

// A control laid out in English that translates its own texts once, in the
// chapter of its window, after the window has declared its title and before
// the user sees it: at its first showing, or earlier when its window asks,
// so that the window can be measured with the translated texts.
class TranslatedControl {
public:
    void translate()
    {
        if (translated)
            return;
        translated = true;
        Event_Open();
    }

protected:
    virtual ~TranslatedControl() = default;
    virtual void Event_Open() = 0;

private:
    bool translated = false;
};

#pragma once

#include "core/View.h"

#include <cstdint>
#include <memory>

class Class_Document;

// The whole-document connectivity check. It runs on the GUI thread in one
// queued call, never inside another loop that yields (a drawing, a file
// being read); a check whose document closed before it ran is dropped.
class VerifDeFond {
public:
    VerifDeFond(Class_Document& document, bool reset, bool schema, bool onBoard);

    // Queues the check and returns at once.
    void Run();
    // The check itself.
    void Event_Run();

    // Above this last index of the schematic list the progress window shows.
    static constexpr int32_t DernierIndexSansProgression = 100;

private:
    void resetCounters();
    void pass(View side, bool progress, double divisor, double base, int32_t& lastValue);

    Class_Document* MyDocument;
    std::weak_ptr<int> documentAlive;
    bool RAZ_Table;
    bool VSchema;
    bool VRoutage;
};

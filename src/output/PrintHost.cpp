/*
 * Runs the job to its end before asking whether it was cancelled.
 */
#include "output/PrintHost.h"

#include "output/PrintRun.h"
#include "platform/ParallelWork.h"

bool PrintHost::Executer(PrintRun& run)
{
    run.run(ParallelWork::threads());
    return !run.cancelled();
}

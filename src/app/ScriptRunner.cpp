/*
 * Evaluates a script in an engine created for that run, so no variables carry over to the next
 * one. Meanwhile a second thread waits for the end of the run or the time limit, whichever comes
 * first, and interrupts the engine at the limit. Executer then turns the interruption or the
 * returned error value into a Result.
 */
#include "ScriptRunner.h"

#include <QJSEngine>
#include <QJSValue>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Interrupts the engine once the limit has passed, unless the run ended.
class Watchdog {
public:
    Watchdog(QJSEngine& engine, int limitMs)
        : thread([this, &engine, limitMs] {
            std::unique_lock lock(mutex);
            // The predicate form ignores spurious wake-ups and returns false only if done is still
            // unset when the limit expires.
            if (!ended.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return done; }))
                engine.setInterrupted(true);
        })
    {
    }

    ~Watchdog()
    {
        {
            // Setting done under the lock keeps the notification from falling between the waiting
            // thread's check and its wait.
            std::lock_guard lock(mutex);
            done = true;
        }
        ended.notify_one();
        // After the join the thread can no longer touch the engine, which therefore has to outlive
        // the watchdog.
        thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    // Declared last because members are initialised in order and the thread uses the three above
    // as soon as it starts.
    std::thread thread;
};

} // namespace

// The context object's operations are reached unqualified through a with
// block opened on the script's first line, so line numbers stay the user's.
ScriptRunner::Result ScriptRunner::Executer(const QString& source, QObject& context) const
{
    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("__contexte"), engine.newQObject(&context));
    // The caller owns the context. Without this the engine could take ownership of a parentless
    // object and delete it during garbage collection.
    QJSEngine::setObjectOwnership(&context, QJSEngine::CppOwnership);
    // The closing brace goes on its own line so that a // comment ending the script cannot swallow
    // it.
    const QString wrapped = QStringLiteral("with (__contexte) {") + source + QStringLiteral("\n}");
    QStringList stack;
    QJSValue value;
    bool interrupted = false;
    {
        Watchdog watchdog(engine, LimiteMs);
        value = engine.evaluate(wrapped, QString(), 1, &stack);
        interrupted = engine.isInterrupted();
    }
    Result result;
    if (interrupted) {
        result.issue = Issue::ErreurExecution;
        result.wasInterrupted = true;
        return result;
    }
    if (!value.isError())
        return result;
    result.lineNumber = value.property(QStringLiteral("lineNumber")).toInt();
    result.message = value.property(QStringLiteral("message")).toString();
    result.issue = value.errorType() == QJSValue::SyntaxError ? Issue::ErreurCompilation : Issue::ErreurExecution;
    return result;
}

#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Compiles and runs one script on the script engine with a context object
// whose operations the script calls by name. A watchdog stops a script that
// runs longer than the limit; that stop is a run-time error.
class ScriptRunner {
public:
    static constexpr int LimiteParDefautMs = 10000;

    enum class Issue { Fini, ErreurCompilation, ErreurExecution };
    struct Result {
        Issue issue = Issue::Fini;
        int lineNumber = 0;
        QString message;
        bool wasInterrupted = false;
    };

    Result Executer(const QString& source, QObject& context) const;

    int LimiteMs = LimiteParDefautMs;
};

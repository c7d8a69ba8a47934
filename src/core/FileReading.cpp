/*
 * Wraps Files::readAll with reports to the user. Both entry points collect the kind of failure and
 * the system's reason, and share one function that turns the kind into a message. They differ in
 * which failures they pass to it.
 */
#include "core/FileReading.h"

#include "core/FileReports.h"
#include "core/MethodesGlobales.h"

namespace FileReading {

namespace {

void reportFailure(const QString& name, Files::ReadFailure failure, const QString& reason)
{
    const QString path = Files::shownName(name);
    switch (failure) {
    // None reports nothing, so open() can call this without testing its result first.
    case Files::ReadFailure::None:
        break;
    case Files::ReadFailure::NotRegular:
        MethodesGlobales::Erreur(QStringLiteral("This is not a regular file : "), path, 2);
        break;
    case Files::ReadFailure::TooLarge:
        MethodesGlobales::Erreur(QStringLiteral("This file is too large : "), path, 2);
        break;
    case Files::ReadFailure::Missing:
        MethodesGlobales::Erreur(QStringLiteral("This file does not exist : "), path, 2);
        break;
    case Files::ReadFailure::Unreadable:
        MethodesGlobales::Erreur(
            QStringLiteral("This file cannot be read : "), FileReports::withReason(path, reason), 2);
        break;
    }
}

} // namespace

bool read(const QString& path, QByteArray& bytes, Files::ReadFailure* failure, QString* reason)
{
    // Locals rather than the caller's pointers: either of those may be null, and the test below
    // needs the kind of failure in any case.
    Files::ReadFailure result = Files::ReadFailure::None;
    QString why;
    const bool read = Files::readAll(path, bytes, &result, &why);
    if (result == Files::ReadFailure::NotRegular || result == Files::ReadFailure::TooLarge)
        reportFailure(path, result, why);
    if (failure != nullptr)
        *failure = result;
    if (reason != nullptr)
        *reason = why;
    return read;
}

bool open(const QString& path, QByteArray& bytes)
{
    Files::ReadFailure failure = Files::ReadFailure::None;
    QString reason;
    const bool read = Files::readAll(path, bytes, &failure, &reason);
    reportFailure(path, failure, reason);
    return read;
}

} // namespace FileReading

#pragma once

#include "platform/TextTools.h"

#include <QString>
#include <QStringList>

// The fields of the groups holding an object, from its own group outwards.
// A group's refresh (Set_Info without a name) clears what its members show,
// then hands them its fields in order, a nested group passing on its own
// fields before the outer ones: the last field of the outermost group that
// names a text is what the text shows.
struct FieldScope {
    const QStringList& names;
    const QStringList& values;
    const FieldScope* outer = nullptr;

    // What the refresh would leave on a member that takes the named field:
    // the value, or nullptr for none.
    static const QString* shownValue(const FieldScope* scope, const QString& name)
    {
        const QString* shown = nullptr;
        for (; scope != nullptr; scope = scope->outer) {
            for (qsizetype j = scope->names.size(); j-- > 0;) {
                if (TextTools::equalsIgnoreCase(scope->names[j], name)) {
                    shown = &scope->values[j];
                    break;
                }
            }
        }
        return shown;
    }
    // Whether the refresh would leave the member's shown text other than it is.
    static bool changesShown(const FieldScope* scope, const QString& name, const QString& shownNow)
    {
        const QString* shown = shownValue(scope, name);
        return shown == nullptr ? !shownNow.isEmpty() : *shown != shownNow;
    }
};

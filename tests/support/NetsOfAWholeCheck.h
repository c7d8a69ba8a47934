#pragma once

#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeSuperObjet.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

// Every entry's net and copper group, each number named after the first
// entry holding it (so that two numberings compare; "-" for none), and a
// "!" where its net is marked short-circuited: entry by entry, objects in
// the document's order, their parts in theirs.
inline std::string netClasses(Class_Document& doc)
{
    std::map<int32_t, size_t> nets;
    std::map<int32_t, size_t> groups;
    std::ostringstream out;
    size_t entry = 0;
    const auto nameOf = [&entry](std::map<int32_t, size_t>& names, int32_t number) {
        return number == 0 ? std::string("-") : std::to_string(names.try_emplace(number, entry).first->second);
    };
    for (const auto& object : doc.Objets)
        object->forEachPart([&](ZeSuperObjet& part) {
            out << nameOf(nets, part.Potentiel_L) << '/' << nameOf(groups, part.Potentiel_R);
            const int32_t index = doc.Electric_Potentiels_trouver_Index(QString(), part.Potentiel_L);
            if (index >= 0 && doc.Electric_Potentiels[static_cast<size_t>(index)].CourtCircuit)
                out << '!';
            out << ' ';
            ++entry;
        });
    return out.str();
}

// The whole check of both views, from scratch, run now.
inline void checkWhole(Class_Document& doc)
{
    VerifDeFond(doc, true, true, true).Event_Run();
}

// The nets, groups and short-circuit marks the edits left are those a
// whole check gives the document as it stands (which it then holds).
inline ::testing::AssertionResult asAWholeCheckGives(Class_Document& doc)
{
    const std::string edited = netClasses(doc);
    checkWhole(doc);
    const std::string checked = netClasses(doc);
    if (edited == checked)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "after the edits: " << edited << "\nwhole check:     " << checked;
}

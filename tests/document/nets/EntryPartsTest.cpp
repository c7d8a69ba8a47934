/*
 * Checks the walk over an object and its nested parts, once in full and once with early stopping.
 * Each case builds a tree of tracks, groups and pads through a factory that records a name for
 * every object's address. The tests turn the parts visited back into names and compare them with
 * the expected list, which puts a container before its contents.
 */
#include "document/nets/EntryParts.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The objects of one case, each named, so that the parts visited read as names.
class NamedParts {
public:
    std::unique_ptr<ZeSuperObjet> track(const std::string& name)
    {
        return named(std::make_unique<ZeRoutageCourbe>(&doc), name);
    }
    // The fold over the comma operator pushes the members from left to right, so they are stored
    // in argument order whatever order the arguments were evaluated in.
    template <class... Members> std::unique_ptr<ZeSuperObjet> group(const std::string& name, Members... members)
    {
        auto group = std::make_unique<ZeEnsemble>(&doc);
        (group->SousObjets.push_back(std::move(members)), ...);
        return named(std::move(group), name);
    }
    // Without a shape when shape is null, as a pad read without its shape is.
    std::unique_ptr<ZeSuperObjet> pad(const std::string& name, std::unique_ptr<ZeSuperObjet> shape)
    {
        return named(std::make_unique<ZeRoutagePastilleEtendue>(0, 0, 300, std::move(shape), &doc), name);
    }
    std::string nameOf(const ZeSuperObjet& part) const
    {
        const auto found = names.find(&part);
        // An unknown address gives a readable text, so an unexpected part shows up as a mismatch
        // in the compared lists.
        return found != names.end() ? found->second : "an object made by no case";
    }

private:
    std::unique_ptr<ZeSuperObjet> named(std::unique_ptr<ZeSuperObjet> object, const std::string& name)
    {
        // The key is the object's address, which stays the same while its unique_ptr is moved into
        // a group or pad.
        names[object.get()] = name;
        return object;
    }

    Class_Document doc;
    std::map<const ZeSuperObjet*, std::string> names;
};

struct EntryPartsCase {
    const char* name;
    // A function rather than a finished object, because each test needs its own tree and a
    // unique_ptr would make the case impossible to copy.
    std::unique_ptr<ZeSuperObjet> (*make)(NamedParts&);
    std::vector<std::string> parts; // in the order visited
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name.
void PrintTo(const EntryPartsCase& given, std::ostream* out)
{
    *out << given.name;
}

class EntryPartsOf : public ::testing::TestWithParam<EntryPartsCase> {
protected:
    // Must stay declared before object, whose initializer uses it; destruction runs in reverse, so
    // the document outlives the tree.
    NamedParts made;
    std::unique_ptr<ZeSuperObjet> object = GetParam().make(made);
};

TEST_P(EntryPartsOf, EveryPartIsVisitedOnceInOrder)
{
    std::vector<std::string> visited;
    forEachEntryPart(*object, [&](ZeSuperObjet& part) { visited.push_back(made.nameOf(part)); });
    EXPECT_EQ(visited, GetParam().parts);
}

// Whichever part the function accepts, the walk ends there: the parts after
// it, even those of an enclosing group, are not visited.
TEST_P(EntryPartsOf, AnyStopsAtTheFirstPartAccepted)
{
    const std::vector<std::string>& parts = GetParam().parts;
    // Names must be unique within a case, as the part to accept is recognised by name. In
    // NestedGroups, accepted = 2 stops at "inner" after "outer", "first", "inner".
    for (size_t accepted = 0; accepted < parts.size(); ++accepted) {
        std::vector<std::string> visited;
        const bool found = anyEntryPart(*object, [&](ZeSuperObjet& part) {
            visited.push_back(made.nameOf(part));
            return visited.back() == parts[accepted];
        });
        EXPECT_TRUE(found) << parts[accepted];
        EXPECT_EQ(visited, std::vector(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(accepted) + 1))
            << parts[accepted];
    }
    // When nothing is accepted, the walk must reach every part and return false.
    size_t calls = 0;
    EXPECT_FALSE(anyEntryPart(*object, [&](ZeSuperObjet&) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, parts.size());
}

INSTANTIATE_TEST_SUITE_P(Objects, EntryPartsOf,
    ::testing::Values(EntryPartsCase { "PlainTrack", [](NamedParts& m) { return m.track("track"); }, { "track" } },
        EntryPartsCase { "NestedGroups",
            [](NamedParts& m) {
                return m.group("outer", m.track("first"), m.group("inner", m.track("second"), m.track("third")),
                    m.group("empty"), m.track("last"));
            },
            { "outer", "first", "inner", "second", "third", "empty", "last" } },
        EntryPartsCase { "PadWithShape",
            [](NamedParts& m) { return m.pad("pad", m.group("shape", m.track("outline"))); },
            { "pad", "shape", "outline" } },
        EntryPartsCase { "PadWithoutShape", [](NamedParts& m) { return m.pad("pad", nullptr); }, { "pad" } },
        EntryPartsCase { "PadsInAGroup",
            [](NamedParts& m) {
                // The pad without a shape comes first, to show that the walk goes on to its
                // siblings.
                return m.group("group", m.pad("bare pad", nullptr), m.pad("pad", m.track("shape")), m.track("track"));
            },
            { "group", "bare pad", "pad", "shape", "track" } }),
    [](const ::testing::TestParamInfo<EntryPartsCase>& info) { return std::string(info.param.name); });

} // namespace

#include "board/SizedGlyphs.h"

#include "board/Polices.h"
#include "objects/Couche.h"
#include "objects/ObjectDocument.h"
#include "objects/ZeSuperObjet.h"
#include "platform/SafeMath.h"

#include <QHash>

#include <mutex>
#include <type_traits>
#include <utility>

#include <tsl/robin_map.h>

namespace {

// What the sizing reads: the size, and whether the layer is copper (a
// stroke's width is set on copper and on other layers by other codes).
struct Key {
    SizedGlyphs::Size size;
    int32_t layerType = -1;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const noexcept
    {
        const SizedGlyphs::Size& s = key.size;
        return qHashMulti(0, s.code, s.width, s.height, s.stroke, s.layer, key.layerType);
    }
};

// Many sizes in use are the sign of a script or a zoom making them: the
// sizes are dropped and made again.
constexpr size_t MostKept = 16384;

struct Kept {
    std::mutex mutex;
    uint64_t font = 0;
    int holds = 0;
    tsl::robin_map<Key, std::unique_ptr<ZeSuperObjet>, KeyHash> glyphs;
};

// Never destroyed: a text may be laid out while the statics go.
Kept& kept()
{
    static Kept* const instance = new Kept;
    return *instance;
}

// As a text's layout sized a copy of the font's glyph before sizes were kept.
std::unique_ptr<ZeSuperObjet> sized(const ZeSuperObjet& glyph, const SizedGlyphs::Size& size, ObjectDocument* document)
{
    std::unique_ptr<ZeSuperObjet> g = glyph.Cloner();
    g->Zoomer(
        SafeMath::truncateToInt32(size.width / 4.0), SafeMath::truncateToInt32(size.height / 10.0), 0, 0, View::Board);
    // A glyph being made takes its layer before it joins the document: no
    // object of the document moves to a layer of another kind.
    if (size.layer != 0)
        g->ChangeCouche(true, 0, size.layer);
    g->Changer_Document(document);
    for (const int32_t code : { 1, 5, 6, 7 })
        g->ChangerProprietes(code, size.stroke);
    return g;
}

// A group's copy leaves its layer.
std::unique_ptr<ZeSuperObjet> copy(const ZeSuperObjet& glyph, ObjectDocument* document)
{
    std::unique_ptr<ZeSuperObjet> g = glyph.Cloner();
    g->Couche_R = glyph.Couche_R;
    g->Changer_Document(document);
    return g;
}

} // namespace

namespace SizedGlyphs {

namespace {

// Runs use on the glyph of size kept for the font, made when missing unless
// not make, while no other text may change the kept sizes.
template <typename Use>
std::optional<std::invoke_result_t<Use, const ZeSuperObjet&>> withKept(
    const Size& size, ObjectDocument* document, Use use, bool make = true)
{
    const ZeSuperObjet* glyph = Polices::glyphFor(size.code);
    if (glyph == nullptr)
        return std::nullopt;
    const Couche* layer = document != nullptr ? document->layerAt(size.layer) : nullptr;
    const Key key { size, layer != nullptr ? layer->Type : -1 };
    Kept& k = kept();
    const std::lock_guard lock(k.mutex);
    if (k.font != Polices::version() || (k.glyphs.size() >= MostKept && k.holds == 0 && make)) {
        k.glyphs.clear();
        k.font = Polices::version();
    }
    auto found = k.glyphs.find(key);
    if (found == k.glyphs.end() && !make)
        return std::nullopt;
    if (found == k.glyphs.end()) {
        std::unique_ptr<ZeSuperObjet> made = sized(*glyph, size, document);
        made->Changer_Document(nullptr);
        // Measured as a placed copy is: the stroke widths were set after the scaling.
        made->CalcMinMax();
        found = k.glyphs.emplace(key, std::move(made)).first;
    }
    return use(std::as_const(*found->second));
}

} // namespace

std::unique_ptr<ZeSuperObjet> copyOf(const Size& size, ObjectDocument* document)
{
    std::optional<std::unique_ptr<ZeSuperObjet>> g
        = withKept(size, document, [document](const ZeSuperObjet& glyph) { return copy(glyph, document); });
    return g ? std::move(*g) : nullptr;
}

const ZeSuperObjet* keptGlyph(const Size& size, ObjectDocument* document, bool make)
{
    return withKept(
        size, document, [](const ZeSuperObjet& glyph) { return &glyph; }, make)
        .value_or(nullptr);
}

Hold::Hold()
{
    Kept& k = kept();
    const std::lock_guard lock(k.mutex);
    ++k.holds;
}

Hold::~Hold()
{
    Kept& k = kept();
    const std::lock_guard lock(k.mutex);
    --k.holds;
}

std::optional<Reach> reachOf(const Size& size, ObjectDocument* document)
{
    return withKept(size, document, [](const ZeSuperObjet& glyph) {
        return Reach { glyph.XRMin, glyph.YRMin, glyph.XRMax, glyph.YRMax, glyph.drawingOverhang() };
    });
}

void forget()
{
    Kept& k = kept();
    const std::lock_guard lock(k.mutex);
    k.glyphs.clear();
}

} // namespace SizedGlyphs

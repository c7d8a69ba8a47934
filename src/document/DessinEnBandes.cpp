#include "document/DessinEnBandes.h"

#include "board/ZeRoutageNewTexte.h"
#include "core/Mesures.h"
#include "document/CanvasLayers.h"
#include "document/IndexDessin.h"
#include "objects/Graphics.h"
#include "objects/ViewState.h"
#include "objects/ZeSuperObjet.h"
#include "platform/EventLoop.h"
#include "platform/PrefetchAhead.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace {

constexpr size_t Foule = 16384; // objects in view from which bands pay
constexpr int32_t FilsMax = 4; // more wait on the same memory
// The work is taken in turns, in small parts, so that a thread the system
// holds back leaves its share to the others.
constexpr int32_t BandesParFil = 2;
constexpr size_t ObjetsParMesure = 8192;
// How far past its box an object's drawing reaches, besides what the object
// tells: a pen hangs right and down from its point, a link's or a
// handle's mark spreads 4 pixels round its point.
constexpr int32_t DebordPixels = 8;

// The rows an object can draw on, its reach past its box included.
struct Portee {
    int32_t haut, bas;
};

// Drawing waits on the memory: the objects a few places ahead in the list
// are asked for, and, once they have come, what they point to.
void lireEnAvance(
    const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const std::vector<uint32_t>& liste, size_t k)
{
    const auto place = [&](size_t avance) { return k + avance < liste.size() ? liste[k + avance] : objects.size(); };
    PrefetchAhead::entryAndContent(objects, place(PrefetchAhead::Distance), place(PrefetchAhead::Distance / 2));
}

// The loop goes by index: events run while yielding may change the list.
void dessinerListe(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const std::vector<uint32_t>& liste,
    const ViewState& view, bool attendre)
{
    for (size_t k = 0; k < liste.size(); ++k) {
        lireEnAvance(objects, liste, k);
        const uint32_t i = liste[k];
        if (i < objects.size() && !objects[i]->IsSelected)
            objects[i]->Tracer(view, false);
        if (attendre && k % EventLoop::ObjetsEntreAttentes == 0)
            EventLoop::yield();
    }
}

// The reach of the visible objects [debut, fin).
void mesurer(const std::vector<uint32_t>& visible, const IndexDessin& index, const ViewState& view,
    std::vector<Portee>& portees, size_t debut, size_t fin)
{
    // The objects' own conversion, whatever the zoom.
    const int32_t zoom = view.Zoom;
    for (size_t k = debut; k < fin; ++k) {
        const GrilleBoites::Zone zone = index.BoiteDe(visible[k]);
        const int64_t debord = index.DebordDe(visible[k]);
        const int32_t haut
            = MethodesGlobales::ConvertUnitToPix(SafeMath::saturate(zone.yMin - debord), zoom, view.ScrollY);
        const int32_t bas
            = MethodesGlobales::ConvertUnitToPix(SafeMath::saturate(zone.yMax + debord), zoom, view.ScrollY);
        portees[k] = { SafeMath::saturate(int64_t { std::min(haut, bas) } - DebordPixels),
            SafeMath::saturate(int64_t { std::max(haut, bas) } + DebordPixels) };
    }
}

// The visible objects that can reach the rows [debut, fin), in order, drawn
// through a port that writes those rows only.
void dessinerBande(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const std::vector<uint32_t>& visible,
    const std::vector<Portee>& portees, CanvasLayers& canvas, uchar* pixels, int32_t debut, int32_t fin)
{
    std::vector<uint32_t> liste;
    for (size_t k = 0; k < visible.size(); ++k) {
        if (portees[k].haut < fin && portees[k].bas >= debut)
            liste.push_back(visible[k]);
    }
    Graphics port(canvas.Graph_Doc, pixels, debut, fin);
    ViewState view = canvas.View;
    view.ActualPicture = &port;
    view.EnBandes = true;
    dessinerListe(objects, liste, view, false);
}

} // namespace

int32_t DessinEnBandes::Nombre(const CanvasLayers& canvas, size_t visibles)
{
    if (visibles < Foule || canvas.View.ActualPicture == nullptr || !ZeRoutageNewTexte::TousMisEnPage())
        return 1;
    const auto coeurs = static_cast<int32_t>(std::thread::hardware_concurrency());
    return std::clamp(std::min(coeurs, canvas.Graph_Doc.height()), 1, FilsMax);
}

void DessinEnBandes::Dessiner(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects,
    const std::vector<uint32_t>& visible, const IndexDessin& index, CanvasLayers& canvas, int32_t fils)
{
    const int32_t hauteur = canvas.Graph_Doc.height();
    fils = std::min(fils, hauteur);
    if (fils <= 1 || canvas.View.ActualPicture == nullptr) {
        dessinerListe(objects, visible, canvas.View, true);
        return;
    }
    // What the painter holds goes into the pixels before the bands write them.
    canvas.View.ActualPicture->end();
    uchar* pixels = canvas.Graph_Doc.bits();
    const int32_t bandes = std::min(fils * BandesParFil, hauteur);
    std::vector<Portee> portees(visible.size());
    const size_t mesures = (visible.size() + ObjetsParMesure - 1) / ObjetsParMesure;
    std::atomic<size_t> mesureSuivante = 0;
    std::atomic<size_t> mesuresFaites = 0;
    std::atomic<int32_t> bandeSuivante = 0;
    std::vector<std::exception_ptr> erreurs(static_cast<size_t>(fils));
    const auto travail = [&](int32_t f) {
        for (size_t m = mesureSuivante++; m < mesures; m = mesureSuivante++) {
            mesurer(visible, index, canvas.View, portees, m * ObjetsParMesure,
                std::min(visible.size(), (m + 1) * ObjetsParMesure));
            if (++mesuresFaites == mesures)
                mesuresFaites.notify_all();
        }
        for (size_t faites = mesuresFaites; faites < mesures; faites = mesuresFaites)
            mesuresFaites.wait(faites);
        try {
            for (int32_t b = bandeSuivante++; b < bandes; b = bandeSuivante++) {
                dessinerBande(objects, visible, portees, canvas, pixels, int32_t(int64_t { hauteur } * b / bandes),
                    int32_t(int64_t { hauteur } * (b + 1) / bandes));
            }
        } catch (...) {
            erreurs[static_cast<size_t>(f)] = std::current_exception();
        }
    };
    std::vector<std::thread> autres;
    for (int32_t f = 1; f < fils; ++f)
        autres.emplace_back(travail, f);
    travail(0);
    for (std::thread& fil : autres)
        fil.join();
    for (const std::exception_ptr& erreur : erreurs) {
        if (erreur)
            std::rethrow_exception(erreur);
    }
}

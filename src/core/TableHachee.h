#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A hash table over integer keys that keeps its entries in one array (open
// addressing, linear probing). The lookup tables of a check make millions of
// lookups and changes; one node per entry spreads them over memory and makes
// an allocation per insert. An insert or an erase may move every entry, so a
// pointer or reference into the table is good only until the next change.
template <class Key, class Value> class TableHachee {
public:
    Value* trouver(Key key)
    {
        const size_t at = place(key);
        return at == Absente ? nullptr : &cases[at].valeur;
    }
    const Value* trouver(Key key) const
    {
        const size_t at = place(key);
        return at == Absente ? nullptr : &cases[at].valeur;
    }
    bool contient(Key key) const { return place(key) != Absente; }
    size_t size() const { return nombre; }
    bool empty() const { return nombre == 0; }

    // The key's value, set to initial first when the key is new; True when new.
    std::pair<Value*, bool> essayer(Key key, Value initial = Value())
    {
        if (const size_t at = place(key); at != Absente)
            return { &cases[at].valeur, false };
        if ((nombre + 1) * 2 > cases.size())
            agrandir(cases.empty() ? 16 : cases.size() * 2);
        size_t at = depart(key);
        while (cases[at].occupee)
            at = (at + 1) & masque;
        cases[at] = { key, std::move(initial), true };
        ++nombre;
        return { &cases[at].valeur, true };
    }
    Value& operator[](Key key) { return *essayer(key).first; }

    // Backward-shift deletion: the entries after the gap that may fill it
    // move back, so that no probe sequence is broken.
    bool effacer(Key key)
    {
        size_t vide = place(key);
        if (vide == Absente)
            return false;
        for (size_t at = (vide + 1) & masque; cases[at].occupee; at = (at + 1) & masque) {
            if (((at - depart(cases[at].cle)) & masque) >= ((at - vide) & masque)) {
                cases[vide] = std::move(cases[at]);
                vide = at;
            }
        }
        cases[vide] = Case();
        --nombre;
        return true;
    }

    // Room for n entries, so that filling a big table does not copy it at
    // every doubling.
    void reserver(size_t n)
    {
        size_t taille = 16;
        while (taille < n * 2)
            taille *= 2;
        if (taille > cases.size())
            agrandir(taille);
    }

    void clear()
    {
        cases.clear();
        nombre = 0;
        masque = 0;
        decalage = 64;
    }

    // f(key, value) for every entry, in no particular order.
    template <class F> void pourChaque(F f) const
    {
        for (const Case& entry : cases)
            if (entry.occupee)
                f(entry.cle, entry.valeur);
    }

private:
    static constexpr size_t Absente = SIZE_MAX;

    struct Case {
        Key cle {};
        Value valeur {};
        bool occupee = false;
    };

    // Fibonacci hashing: the high bits of the product, so that the dense
    // numbers of nets and groups spread over the whole array.
    size_t depart(Key key) const
    {
        return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >> decalage);
    }

    size_t place(Key key) const
    {
        if (nombre == 0)
            return Absente;
        for (size_t at = depart(key);; at = (at + 1) & masque) {
            if (!cases[at].occupee)
                return Absente;
            if (cases[at].cle == key)
                return at;
        }
    }

    void agrandir(size_t taille)
    {
        std::vector<Case> anciennes = std::move(cases);
        cases = std::vector<Case>(taille);
        masque = taille - 1;
        decalage = 64;
        for (size_t n = taille; n > 1; n >>= 1)
            --decalage;
        for (Case& entry : anciennes) {
            if (!entry.occupee)
                continue;
            size_t at = depart(entry.cle);
            while (cases[at].occupee)
                at = (at + 1) & masque;
            cases[at] = std::move(entry);
        }
    }

    std::vector<Case> cases;
    size_t nombre = 0;
    size_t masque = 0;
    int decalage = 64;
};

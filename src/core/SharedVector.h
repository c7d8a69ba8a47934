#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// A vector whose copies share one array until one of them is changed. The
// undo snapshot keeps a big board's nets table this way: an edit that
// changes no net pays nothing for it, and one that does pays one copy.
// Reading never copies; every change goes through edit().
template <class T> class SharedVector {
public:
    SharedVector()
        : items(std::make_shared<std::vector<T>>())
    {
    }
    explicit SharedVector(std::vector<T> values)
        : items(std::make_shared<std::vector<T>>(std::move(values)))
    {
    }
    SharedVector(const SharedVector& other)
        : items(other.items)
    {
    }
    SharedVector(SharedVector&&) noexcept = default;
    SharedVector& operator=(SharedVector&&) noexcept = default;
    ~SharedVector() = default;

    // The copy's array, shared; this one's, when no other copy shares it,
    // is kept for the next copy that a change makes.
    SharedVector& operator=(const SharedVector& other)
    {
        if (items != other.items) {
            keepSpare();
            items = other.items;
        }
        return *this;
    }

    // A new array, shared with no other copy.
    SharedVector& operator=(std::vector<T> values)
    {
        keepSpare();
        items = std::make_shared<std::vector<T>>(std::move(values));
        return *this;
    }

    const std::vector<T>& values() const { return *items; }
    size_t size() const { return items->size(); }
    bool empty() const { return items->empty(); }
    const T& operator[](size_t index) const { return (*items)[index]; }
    auto begin() const { return items->cbegin(); }
    auto end() const { return items->cend(); }
    // Which array is read: it changes with a change of the first copy.
    const void* identity() const { return items.get(); }

    // The values to change, copied first when another copy shares them. A
    // reference taken here is good until the next copy is made.
    std::vector<T>& edit()
    {
        if (items.use_count() > 1) {
            // Into the array kept, where an edit and its Undo leave one: a
            // big board's table taken afresh from the system at every edit
            // waits for each of its pages. With room for what the edit
            // appends: growing would copy it all again.
            std::shared_ptr<std::vector<T>> copy
                = spare != nullptr ? std::move(spare) : std::make_shared<std::vector<T>>();
            spare.reset();
            copy->reserve(items->size() + items->size() / 8 + 16);
            copy->assign(items->begin(), items->end());
            items = std::move(copy);
        }
        return *items;
    }

private:
    void keepSpare()
    {
        if (items.use_count() == 1)
            spare = std::move(items);
    }

    std::shared_ptr<std::vector<T>> items;
    std::shared_ptr<std::vector<T>> spare; // shared with no copy
};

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

    // A new array, shared with no other copy.
    SharedVector& operator=(std::vector<T> values)
    {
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
            // With room for what the edit appends: growing would copy it all again.
            auto copy = std::make_shared<std::vector<T>>();
            copy->reserve(items->size() + items->size() / 8 + 16);
            copy->assign(items->begin(), items->end());
            items = std::move(copy);
        }
        return *items;
    }

private:
    std::shared_ptr<std::vector<T>> items;
};

#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

/// The base of a component class whose running instances an engine system walks in every frame. Joining and
/// leaving take constant time, and the order depends only on the order of those calls.
template <class T> class Enrolled {
public:
    /// Not to be walked across anything that may enable or disable a T.
    [[nodiscard]] static const std::vector<T*>& Roster() { return roster; }

    Enrolled& operator=(const Enrolled&) = delete;

protected:
    /// For OnEnable and OnDisable, which always come in pairs; so the roster is empty between two apps.
    void Enrol() {
        place = roster.size();
        roster.push_back(static_cast<T*>(this));
    }
    void Withdraw() {
        static_cast<Enrolled*>(roster.back())->place = place;
        roster[place] = roster.back();
        roster.pop_back();
    }
    /// The same, for a class that keeps an item of each member in a list of its own, in the roster's order:
    /// the member's item joins and leaves with it, and the item leaving is answered.
    template <class Item> void Enrol(std::vector<Item>& items, Item item) {
        items.push_back(std::move(item));
        Enrol();
    }
    template <class Item> Item Withdraw(std::vector<Item>& items) {
        Item item = std::move(items[place]);
        if (place + 1 != items.size()) {
            items[place] = std::move(items.back());
        }
        items.pop_back();
        Withdraw();
        return item;
    }

private:
    // Only T may derive from Enrolled<T>, so that the cast in Enrol holds.
    friend T;
    Enrolled() = default;
    Enrolled(const Enrolled&) = delete;
    ~Enrolled() = default;

    static inline std::vector<T*> roster;

    std::size_t place = 0;
};

} // namespace Engine

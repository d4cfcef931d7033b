#pragma once

#include "warloom/match/helpers/Lists.h"

namespace Warloom {

enum class FetchType { random, randomNoRep, inOrder };

/// Picks one of several assets, such as the clips of a sound, each time it is asked. Every fetch answers null
/// when there is nothing to fetch.
template <class T> class Fetcher {
public:
    static void Describe(Engine::Class<Fetcher>& type) {
        type.Field("fetchType", &Fetcher::fetchType);
        type.Field("items", &Fetcher::items);
    }

    virtual ~Fetcher() = default;

    [[nodiscard]] int Count() const { return static_cast<int>(items.size()); }

    T* Fetch() { return BeginFetch() ? MoveTo(Pick()) : nullptr; }
    T* Fetch(int index) {
        return WarloomHelper::IsValidIndex(index, items) && BeginFetch() ? MoveTo(index) : nullptr;
    }
    T* FetchNext() { return BeginFetch() ? MoveTo(Next()) : nullptr; }
    T* FetchPrevious() { return BeginFetch() ? MoveTo((cursor == 0 ? Count() : cursor) - 1) : nullptr; }

protected:
    [[nodiscard]] virtual bool CanFetch() const { return true; }
    virtual void OnPreFetch() {}

private:
    bool BeginFetch() {
        if (items.empty() || !CanFetch()) {
            return false;
        }
        OnPreFetch();
        return true;
    }
    [[nodiscard]] int Next() const { return WarloomHelper::GetNextIndex(cursor, items); }
    [[nodiscard]] int Pick() const {
        if (fetchType == FetchType::inOrder) {
            return Next();
        }
        const int drawn = Engine::Random::Range(0, Count());
        return fetchType == FetchType::randomNoRep && drawn == cursor ? Next() : drawn;
    }
    T* MoveTo(int index) {
        cursor = index;
        return items[static_cast<std::size_t>(index)];
    }

    FetchType fetchType = FetchType::random;
    std::vector<Ref<T>> items;
    int cursor = 0; ///< The item fetched last. Fetching in order deliberately starts with the second.
};

} // namespace Warloom

#include "engine/core/AppStatic.h"

#include <vector>

namespace Engine::Detail {

namespace {
struct Variable {
    void* address;
    void (*reset)(void*);
};
std::vector<Variable> inUse;
} // namespace

void ResetWithApp(void* variable, void (*reset)(void*)) {
    inUse.push_back({variable, reset});
}

void ResetAppStatics() {
    // A destructor may use, and so make again, another variable.
    while (!inUse.empty()) {
        const Variable last = inUse.back();
        inUse.pop_back();
        last.reset(last.address);
    }
}

} // namespace Engine::Detail

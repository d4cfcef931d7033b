#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature> class FunctionRef;

/// A callback as a parameter: unlike std::function it never allocates, and it does not keep the callable
/// alive. Do not store one.
template <class Result, class... Arguments> class FunctionRef<Result(Arguments...)> {
public:
    FunctionRef() = default;
    FunctionRef(std::nullptr_t) {}
    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             std::is_invocable_r_v<Result, Callable&, Arguments...>)
        FunctionRef(Callable&& callable) // NOLINT(bugprone-forwarding-reference-overload)
        : object(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call([](void* target, Arguments... arguments) -> Result {
              return (*static_cast<std::remove_reference_t<Callable>*>(target))(
                  std::forward<Arguments>(arguments)...);
          }) {}

    explicit operator bool() const { return call != nullptr; }
    Result operator()(Arguments... arguments) const {
        return call(object, std::forward<Arguments>(arguments)...);
    }

private:
    void* object = nullptr;
    Result (*call)(void*, Arguments...) = nullptr;
};

} // namespace Engine

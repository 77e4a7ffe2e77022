#pragma once

#include "platform/error.h"
#include "platform/messages.h"

#include <concepts>
#include <exception>
#include <utility>

namespace platform {

// Runs `f`; a platform::Error (or any other exception) ends it, its reason is logged, its
// text is shown in the error box, and it goes no further, so no exception ever crosses a Qt frame.
template <class F, class... Args> void runGuarded(F& f, Args&&... args) noexcept {
    try {
        f(std::forward<Args>(args)...);
    } catch (const Error& e) {
        logError(e);
        showError(e.message());
    } catch (const std::exception& e) {
        const Error internal(QString::fromUtf8(e.what()));
        logError(internal);
        showError(internal.message());
    } catch (...) {
        const Error internal(QStringLiteral("unknown exception"));
        logError(internal);
        showError(internal.message());
    }
}

template <class F> class Guarded {
public:
    explicit Guarded(F f)
        : m_f(std::move(f)) {}

    template <class... Args>
    requires std::invocable<F&, Args...>
    void operator()(Args&&... args) { runGuarded(m_f, std::forward<Args>(args)...); }

private:
    F m_f;
};

// Every handler is connected through this: connect(button, &X::clicked, this, guarded([this]
// {...})).
template <class F> Guarded<std::decay_t<F>> guarded(F&& f) {
    return Guarded<std::decay_t<F>>(std::forward<F>(f));
}

} // namespace platform

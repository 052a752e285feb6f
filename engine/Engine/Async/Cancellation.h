#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {

class CancellationToken;

// Thrown by a wait that was cancelled.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

// The state a source shares with its tokens: at the end of this header.
namespace detail {
struct CancellationState;
}  // namespace detail

// A registration on a token; Dispose removes the callback if it has not run yet.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> s, int id) : _state(std::move(s)), _id(id) {}
    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> _state;
    int _id = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;  // a token that is never cancelled
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs fn when the token is cancelled, at once when it already is.
    CancellationTokenRegistration Register(std::function<void()> fn) const;

    bool operator==(const CancellationToken& o) const { return _state == o._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : _state(std::move(s)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

// Owner of a token. Copies share the same token.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    // Runs the registered callbacks in registration order; later calls do nothing.
    void Cancel();
    // Cancels once seconds of the UTC clock have passed (checked by the running host each frame).
    void CancelAfter(double seconds);
    // Detaches a linked source from its parents; the token stays as it is.
    void Dispose();

private:
    std::shared_ptr<detail::CancellationState> _state;
};

namespace detail {
struct CancellationState {
    bool cancelled = false;
    bool disposed = false;
    int nextId = 1;
    struct Callback {
        int id;
        std::function<void()> fn;
    };
    std::vector<Callback> callbacks;
    std::vector<std::function<void()>> onDispose;  // unlinks linked sources

    void Cancel();
    int Add(std::function<void()> fn);
    void Remove(int id);
};
}  // namespace detail

inline void CancellationTokenRegistration::Dispose() {
    if (auto s = _state.lock()) s->Remove(_id);
    _state.reset();
}

inline bool CancellationToken::IsCancellationRequested() const { return _state && _state->cancelled; }

inline bool CancellationTokenSource::IsCancellationRequested() const { return _state->cancelled; }

inline void CancellationTokenSource::Cancel() { _state->Cancel(); }

}  // namespace Engine

#pragma once

#include <optional>
#include <utility>

#include "Engine/Async/Task.h"
#include "UIFlow/Contexts/Context.h"
#include "UIFlow/Contexts/IContextWithResult.h"
#include "UIFlow/Contexts/IDataSender.h"

namespace Brannock::UIFlow {

// A context whose view (an IDataSender<TResult>) answers when the window closes. The result is
// read once, after the view's OnCloseComplete and before the strategy disposes the context, and
// only when somebody waits for it; a covered and uncovered window answers only at its final close.
// Dispose leaves the result source alone.
template <class TBase, class TResult>
class ResultContext : public TBase, public IContextWithResult<TResult> {
public:
    using TBase::TBase;

    Engine::Task<TResult> WaitForResult() override {
        if (!_resultSource) _resultSource.emplace();
        return _resultSource->Task();
    }

    Engine::Task<void> Close() override {
        auto self = this->shared_from_this();
        co_await TBase::Close();
        if (!_resultSource) co_return;
        auto* sender = dynamic_cast<IDataSender<TResult>*>(this->View());
        if (!sender)
            throw std::logic_error("The window " + this->ToString() + " sends no result of the awaited type.");
        _resultSource->TrySetResult(sender->Result());
    }

private:
    std::optional<Engine::TaskCompletionSource<TResult>> _resultSource;
};

template <class TView, class TResult>
using ContextWithResult = ResultContext<Context<TView>, TResult>;

template <class TView, class TData, class TResult>
using DataContextWithResult = ResultContext<Context<TView, TData>, TResult>;

}  // namespace Brannock::UIFlow

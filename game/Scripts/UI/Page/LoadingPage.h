#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UI/UIFlow/Page.h"

namespace Geartide {

class LoadingView;

// The first page: once shown it boots the game behind an input blocker (the pools' advance
// filling, the services with a loading bar step each, the background download, the first
// launch's values), covers the screen and starts the world. Field: _loadingView.
class LoadingPage final : public Page {
    ENGINE_COMPONENT(LoadingPage)

public:
    static constexpr int BlockerLayer = 11;
    static constexpr int FadeLayer = 13;
    static constexpr float FadeDuration = 0.5f;
    static constexpr const char* ProgressesId = "Loading Page";

    LoadingPage() = default;
    LoadingPage(const LoadingPage& other) : Page(other), _loadingView(other._loadingView) {}
    ~LoadingPage() override;

    LoadingView* View() const { return _loadingView.Get(); }

    // The loading bar's value, 0..1.
    void ReportProgress(float value);
    // On a first launch (no bay saved yet): the configured starting bays and balances.
    static void SetupInitialValues();

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnCreate() override;
    Engine::Task<void> OnShowComplete() override;

private:
    Engine::Task<void> Boot();

    Engine::Ref<LoadingView> _loadingView;
};

}  // namespace Geartide

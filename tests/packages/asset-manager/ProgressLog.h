/*
 * Gives tests a progress sink that keeps the reported values in order of arrival.
 */
#pragma once

#include <vector>

#include "AssetManager/IProgress.h"

namespace RemoteContentTests {

// Records every report.
struct ProgressLog : Brannock::IProgress<float> {
    std::vector<float> reports;
    void Report(float value) override { reports.push_back(value); }
};

}  // namespace RemoteContentTests

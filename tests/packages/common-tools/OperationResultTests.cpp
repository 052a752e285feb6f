#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "CommonTools/Async/Operations/OperationResult.h"

using namespace Vantor::Common::Async::Operations;

namespace Billing {
struct Receipt {
    bool operator==(const Receipt&) const = default;
};
}  // namespace Billing

namespace {

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(OperationResultTest, TextForms) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    std::vector<Case> cases = {
        {"IsSuccess: False, Message: timeout", OperationResult<>(false, "timeout").ToString()},
        {"IsSuccess: True, Message: ", OperationResult<>(true, "").ToString()},
        {"IsSuccess: False, Message: ", OperationResult<>(false, std::nullopt).ToString()},
        {"OperationResult { IsSuccess = True, Message = , Result = 42 }", OperationResult<int>(42).ToString()},
        {"OperationResult { IsSuccess = False, Message = boom, Result = 0 }",
         OperationResult<int>(0, false, "boom").ToString()},
        {"OperationResult { IsSuccess = True, Message = , Result = player-7 }",
         OperationResult<std::string>("player-7").ToString()},
        {"OperationResult { IsSuccess = True, Message = , Result = False }", OperationResult<bool>(false).ToString()},
        {"OperationResult { IsSuccess = True, Message = , Result = 1.5 }", OperationResult<double>(1.5).ToString()},
        {"OperationResult { IsSuccess = True, Message = , Result = 1E+20 }", OperationResult<double>(1e20).ToString()},
        {"OperationResult { IsSuccess = True, Message = , Result = 0.0001 }",
         OperationResult<double>(0.0001).ToString()},
        {"OperationResult { IsSuccess = True, Message = , Result = 1E-05 }", OperationResult<double>(1e-5).ToString()},
        {"OperationResult { IsSuccess = True, Message = , Result = 1000000 }",
         OperationResult<double>(1e6).ToString()},
        {"OperationResult { IsSuccess = True, Message = , Result = 0.1 }", OperationResult<float>(0.1f).ToString()},
        {"OperationResult { IsSuccess = True, Message = , Result =  }",
         OperationResult<std::shared_ptr<Named>>(nullptr).ToString()},
        {"OperationResult { IsSuccess = True, Message = , Result = named }",
         OperationResult<std::shared_ptr<Named>>(std::make_shared<Named>()).ToString()},
        // without a text of its own a value prints its type's full name
        {"OperationResult { IsSuccess = True, Message = , Result = Billing.Receipt }",
         OperationResult<Billing::Receipt>(Billing::Receipt{}).ToString()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(OperationResultTest, SharedSuccessEqualsANewUntypedSuccessButNoTypedOne) {
    const auto& success = OperationResult<>::Success();
    EXPECT_EQ(success.get(), OperationResult<>::Success().get());
    ASSERT_TRUE(success->IsSuccess());
    EXPECT_FALSE(success->IsFailure());
    EXPECT_EQ(success->Message(), std::optional<std::string>(""));

    const auto& concrete = dynamic_cast<const OperationResult<>&>(*success);
    EXPECT_TRUE(concrete == OperationResult<>(true, ""));
    EXPECT_FALSE(concrete == OperationResult<int>(0, true, ""));
    EXPECT_FALSE(OperationResult<int>(0, true, "") == concrete);
}

TEST(OperationResultTest, TypedFromValueIsASuccessWithAnEmptyMessage) {
    OperationResult<std::string> r("id");
    EXPECT_TRUE(r.IsSuccess());
    EXPECT_FALSE(r.IsFailure());
    ASSERT_TRUE(r.Message().has_value());
    EXPECT_EQ(*r.Message(), "");
    EXPECT_EQ(r.Result(), "id");
}

TEST(OperationResultTest, Equality) {
    struct Case {
        const char* name;
        bool equal;
        bool actual;
    };
    OperationResult<> untypedFailure(false, "x");
    OperationResult<int> intFailure(0, false, "x");
    OperationResult<long> longFailure(0, false, "x");
    std::vector<Case> cases = {
        {"same fields", true, OperationResult<>(false, "x") == untypedFailure},
        {"different flag", false, OperationResult<>(true, "x") == untypedFailure},
        {"different message", false, OperationResult<>(false, "y") == untypedFailure},
        {"message case matters", false, OperationResult<>(false, "X") == untypedFailure},
        {"untyped vs typed", false, untypedFailure == intFailure},
        {"typed vs untyped", false, intFailure == untypedFailure},
        {"different T", false, intFailure == longFailure},
        {"null messages", true, OperationResult<>(false, std::nullopt) == OperationResult<>(false, std::nullopt)},
        {"null vs empty message", false, OperationResult<>(false, std::nullopt) == OperationResult<>(false, "")},
        {"same typed", true, OperationResult<int>(3) == OperationResult<int>(3)},
        {"different result", false, OperationResult<int>(3) == OperationResult<int>(4)},
        {"same object", true, intFailure == intFailure},
        {"!= negates", true, OperationResult<int>(3) != OperationResult<int>(4)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.equal) << c.name;
}

TEST(OperationResultTest, EqualResultsHashAlike) {
    EXPECT_EQ(OperationResult<int>(5).GetHashCode(), OperationResult<int>(5).GetHashCode());
    EXPECT_EQ(OperationResult<>(false, "m").GetHashCode(), OperationResult<>(false, "m").GetHashCode());
    std::unordered_set<std::size_t> distinct = {OperationResult<int>(5).GetHashCode(),
                                                OperationResult<int>(6).GetHashCode(),
                                                OperationResult<>(true, "").GetHashCode()};
    EXPECT_EQ(distinct.size(), 3u);
}

TEST(OperationResultTest, CloneKeepsClassAndFields) {
    OperationResult<int> original(9, false, "late");
    std::unique_ptr<OperationResult<>> clone = original.Clone();
    EXPECT_NE(clone.get(), &original);
    EXPECT_TRUE(*clone == original);
    EXPECT_EQ(clone->EqualityContract(), typeid(OperationResult<int>));
    EXPECT_EQ(dynamic_cast<OperationResult<int>&>(*clone).Result(), 9);
}

TEST(OperationResultTest, FailureAndDeconstruct) {
    auto failure = OperationResult<>::Failure("no network");
    bool ok = true, failed = false;
    std::optional<std::string> message;
    failure->Deconstruct(ok, failed, message);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(failed);
    EXPECT_EQ(message, "no network");

    std::shared_ptr<const IOperationResult<int>> typed = std::make_shared<OperationResult<int>>(7, false, "partial");
    int value = 0;
    typed->Deconstruct(ok, failed, message, value);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(failed);
    EXPECT_EQ(message, "partial");
    EXPECT_EQ(value, 7);
}

}  // namespace

#pragma once

#include <stack>
#include <vector>

namespace Brannock::UIFlow {

// Taking one entry out of the middle of a stack, the others keeping their places.
class StackExtensions {
public:
    StackExtensions() = delete;

    // A stack kept in a vector, its top at the back: removes the topmost entry equal to element
    // and answers it; the empty value of T when there is none.
    template <class T>
    static T Remove(std::vector<T>& stack, const T& element) {
        for (auto it = stack.end(); it != stack.begin();) {
            --it;
            if (*it == element) {
                T removed = std::move(*it);
                stack.erase(it);
                return removed;
            }
        }
        return T{};
    }

    // The same on a std::stack, which only shows its top: pop until the entry is found, then push
    // the others back. The recursion is as deep as the entries above the removed one.
    template <class T, class C>
    static T Remove(std::stack<T, C>& stack, const T& element) {
        if (stack.empty()) return T{};
        T top = std::move(stack.top());
        stack.pop();
        if (top == element) return top;
        T removed = Remove(stack, element);
        stack.push(std::move(top));
        return removed;
    }
};

}  // namespace Brannock::UIFlow

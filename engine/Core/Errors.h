#pragma once

#include <stdexcept>
#include <exception>
#include <string>
#include <vector>

namespace Engine {

// The error kinds the game tells apart. Every one derives from Error, which is a
// std::runtime_error, so a catch of std::exception still sees them.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#define HEX_DECLARE_ERROR(Name, Base, DefaultMessage)                                    \
    class Name : public Base {                                                           \
    public:                                                                              \
        Name() : Base(DefaultMessage) {}                                                 \
        explicit Name(const std::string& message) : Base(message) {}                     \
    }

HEX_DECLARE_ERROR(NullReferenceError, Error, "Object reference not set to an instance of an object.");
HEX_DECLARE_ERROR(MissingObjectError, NullReferenceError, "The object has not been assigned.");
HEX_DECLARE_ERROR(DestroyedObjectError, MissingObjectError, "The object has been destroyed but you are still trying to access it.");
HEX_DECLARE_ERROR(InvalidOperationError, Error, "Operation is not valid due to the current state of the object.");
HEX_DECLARE_ERROR(ArgumentError, Error, "Value does not fall within the expected range.");
HEX_DECLARE_ERROR(ArgumentNullError, ArgumentError, "Value cannot be null.");
HEX_DECLARE_ERROR(ArgumentOutOfRangeError, ArgumentError, "Specified argument was out of the range of valid values.");
HEX_DECLARE_ERROR(ArithmeticError, Error, "Overflow or underflow in the arithmetic operation.");
HEX_DECLARE_ERROR(OverflowError, ArithmeticError, "Arithmetic operation resulted in an overflow.");
HEX_DECLARE_ERROR(DivideByZeroError, ArithmeticError, "Attempted to divide by zero.");
HEX_DECLARE_ERROR(InvalidCastError, Error, "Specified cast is not valid.");
HEX_DECLARE_ERROR(DuplicateKeyError, ArgumentError, "An item with the same key has already been added.");
HEX_DECLARE_ERROR(FormatError, Error, "Input string was not in a correct format.");
HEX_DECLARE_ERROR(KeyNotFoundError, Error, "The given key was not present in the dictionary.");
HEX_DECLARE_ERROR(NotSupportedError, Error, "Specified method is not supported.");
HEX_DECLARE_ERROR(NotImplementedError, Error, "The method or operation is not implemented.");
HEX_DECLARE_ERROR(IoError, Error, "I/O error occurred.");
HEX_DECLARE_ERROR(OperationCanceledError, Error, "The operation was canceled.");
HEX_DECLARE_ERROR(TaskCanceledError, OperationCanceledError, "A task was canceled.");
HEX_DECLARE_ERROR(TimeoutError, Error, "The operation has timed out.");

#undef HEX_DECLARE_ERROR

// Several errors at once (WhenAll with more than one fault, SafeInvoke collections).
class AggregateError : public Error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> inner,
                            const std::string& message = "One or more errors occurred.")
        : Error(message), m_inner(std::move(inner)) {}
    const std::vector<std::exception_ptr>& InnerErrors() const noexcept { return m_inner; }

private:
    std::vector<std::exception_ptr> m_inner;
};

// Text of any exception pointer, for logs ("<unknown exception>" for non-std ones).
std::string DescribeException(const std::exception_ptr& error);

// Checked dereference: throws NullReferenceError (with what) instead of undefined behaviour.
template <typename Ptr>
decltype(auto) Deref(const Ptr& p, const char* what = nullptr) {
    if (!p) throw NullReferenceError(what ? std::string(what) + " is null." : std::string("Object reference not set to an instance of an object."));
    return *p;
}

} // namespace Engine

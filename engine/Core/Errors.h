/*
 * Declares the exception family the engine throws, plus a checked dereference that throws one of
 * them. The kinds form a tree under Error, so a handler picks its breadth by the class it catches:
 * ArgumentError also takes ArgumentNullError. With several handlers on one try, the more derived
 * class must come first, or the base handler takes the exception.
 */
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

// Each use makes a class with two constructors, one with the fixed text and one with the caller's.
// Base must already be declared with a constructor from a string, so the order of the list below
// matters.
#define HEX_DECLARE_ERROR(Name, Base, DefaultMessage)                                    \
    class Name : public Base {                                                           \
    public:                                                                              \
        Name() : Base(DefaultMessage) {}                                                 \
        explicit Name(const std::string& message) : Base(message) {}                     \
    }

HEX_DECLARE_ERROR(NullReferenceError, Error, "A required object is missing (null).");
HEX_DECLARE_ERROR(MissingObjectError, NullReferenceError, "The object has not been assigned.");
// Three levels deep: a catch of MissingObjectError or NullReferenceError takes this one too.
HEX_DECLARE_ERROR(DestroyedObjectError, MissingObjectError, "The engine object has been destroyed and can no longer be used.");
HEX_DECLARE_ERROR(InvalidOperationError, Error, "The object's current state does not allow this operation.");
HEX_DECLARE_ERROR(ArgumentError, Error, "An argument has a value that is not accepted.");
HEX_DECLARE_ERROR(ArgumentNullError, ArgumentError, "A required argument is missing (null).");
HEX_DECLARE_ERROR(ArgumentOutOfRangeError, ArgumentError, "An argument lies outside its allowed range.");
HEX_DECLARE_ERROR(ArithmeticError, Error, "The arithmetic operation failed.");
HEX_DECLARE_ERROR(OverflowError, ArithmeticError, "The result does not fit in its type.");
HEX_DECLARE_ERROR(DivideByZeroError, ArithmeticError, "Division by zero.");
HEX_DECLARE_ERROR(InvalidCastError, Error, "The value cannot be converted to the requested type.");
HEX_DECLARE_ERROR(DuplicateKeyError, ArgumentError, "The key is already present.");
HEX_DECLARE_ERROR(FormatError, Error, "The text is not in the expected format.");
// Not an ArgumentError, unlike DuplicateKeyError, so a catch of ArgumentError lets a failed lookup
// pass.
HEX_DECLARE_ERROR(KeyNotFoundError, Error, "The key is not present.");
HEX_DECLARE_ERROR(NotSupportedError, Error, "This operation is not supported.");
HEX_DECLARE_ERROR(NotImplementedError, Error, "This operation is not built yet.");
HEX_DECLARE_ERROR(IoError, Error, "A file or stream operation failed.");
HEX_DECLARE_ERROR(OperationCanceledError, Error, "The operation has been cancelled.");
HEX_DECLARE_ERROR(TaskCanceledError, OperationCanceledError, "The task has been cancelled.");
HEX_DECLARE_ERROR(TimeoutError, Error, "The operation ran out of time.");

#undef HEX_DECLARE_ERROR

// Several errors at once (WhenAll with more than one fault, SafeInvoke collections).
class AggregateError : public Error {
public:
    // what() gives just the message; the inner errors' texts are not joined into it.
    explicit AggregateError(std::vector<std::exception_ptr> inner,
                            const std::string& message = "Several errors occurred.")
        : Error(message), m_inner(std::move(inner)) {}
    // The reference is valid as long as this error object lives.
    const std::vector<std::exception_ptr>& InnerErrors() const noexcept { return m_inner; }

private:
    // Exception pointers keep each error's real type, so a caller can rethrow one and catch it
    // precisely.
    std::vector<std::exception_ptr> m_inner;
};

// Text of any exception pointer, for logs ("<unknown exception>" for non-std ones).
std::string DescribeException(const std::exception_ptr& error);

// Checked dereference: throws NullReferenceError (with what) instead of undefined behaviour.
template <typename Ptr>
decltype(auto) Deref(const Ptr& p, const char* what = nullptr) {
    // Deref(p, "Target") on a null p throws with "Target is null.".
    if (!p) throw NullReferenceError(what ? std::string(what) + " is null." : std::string("A required object is missing (null)."));
    return *p;
}

} // namespace Engine

/*
 * Turns an exception pointer into text by rethrowing it and catching it by type.
 */
#include "engine/Core/Errors.h"

namespace Engine {

std::string DescribeException(const std::exception_ptr& error) {
    if (!error) return "<no exception>";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "<unknown exception>";
    }
}

} // namespace Engine

/*
 * Rethrows the exception so that the catch clauses can find its dynamic type; the pointer must not
 * be null, as rethrowing null is undefined.
 */
#include "src/logging/ExceptionText.h"

#include <typeinfo>

#include "engine/core/TypeName.h"

namespace VeskUtils::Common::Logging {

std::string exceptionFullText(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return engine::demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace VeskUtils::Common::Logging

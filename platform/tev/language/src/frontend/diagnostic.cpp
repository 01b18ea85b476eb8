#include <orva/tev/ovtevdiagnostic.h>

std::string OvTevDiagnostic::toString() const {
    return fileName + ":" + std::to_string(location.line) + ":" + std::to_string(location.column) +
           ": " + message;
}

// Fault rules on the host: adding them, reading FAULTS.TXT through the shared reader, and
// matching file calls against them.
#include "platform/host/host_faults.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/scenario/fault_rules.h"

namespace host {

namespace {

bool fail(std::string* problem, std::string text) {
    if (problem) *problem = std::move(text);
    return false;
}

// Reads rules from `text`; the rules before a bad line stay added.
bool addFaultText(std::string_view text, const char* fileName, std::string* problem) {
    auto table = std::make_unique<scenario::FaultRules>();
    scenario::MemoryBytes bytes{reinterpret_cast<const uint8_t*>(text.data()),
                                reinterpret_cast<const uint8_t*>(text.data() + text.size())};
    scenario::ControlLexer lexer(scenario::memorySource(bytes));
    scenario::ControlProblem why{};
    const bool read = scenario::readFaultRules(lexer, *table, why);
    for (uint8_t i = 0; i < table->count; ++i) machine().faults.push_back(table->rules[i]);
    if (read) return true;
    char description[128];
    scenario::describeProblem(why, fileName, description, sizeof description);
    return fail(problem, description);
}

}  // namespace

void addFault(FaultOp op, std::string_view name, uint16_t skip, uint16_t count, uint16_t error) {
    // As in FAULTS.TXT, a rule names an 8.3 file; a longer name would be cut to another one.
    if (name.empty() || name.size() >= scenario::kFaultNameSize)
        throw std::invalid_argument("a fault rule needs an 8.3 file name: " + std::string(name));
    const uint8_t length = static_cast<uint8_t>(name.size());
    machine().faults.push_back(scenario::makeFaultRule(op, name.data(), length, skip, count, error));
}

bool addFaultLine(std::string_view line, std::string* problem) {
    return addFaultText(line.substr(0, line.find('\n')), "FAULTS.TXT", problem);
}

bool loadFaultFile(const std::string& path, std::string* problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(problem, "cannot read " + path);
    const std::string text(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    return addFaultText(text, "FAULTS.TXT", problem);
}

const FaultRule* faultFor(FaultOp op, std::string_view name) {
    std::vector<FaultRule>& rules = machine().faults;
    return scenario::faultFor(rules.data(), static_cast<uint16_t>(rules.size()), op, name.data(),
                              static_cast<uint16_t>(name.size()));
}

scenario::WriteFault writeFaultFor(std::string_view name) {
    std::vector<FaultRule>& rules = machine().faults;
    return scenario::writeFaultFor(rules.data(), static_cast<uint16_t>(rules.size()), name.data(),
                                   static_cast<uint16_t>(name.size()));
}

}  // namespace host

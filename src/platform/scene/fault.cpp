/*
 * Turns a content fault into one line, blaming the running callback's owner when the fault has no
 * place of its own, and remembers the line in the world.
 */
#include "platform/scene/fault.h"

#include <algorithm>

#include "platform/scene/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

std::string Origin::Prefix() const {
    return file ? fmt::format("{}:{}: ", file, line) : "";
}

void ReportFault(const ContentFault& fault) {
    std::string line = fault.origin.Prefix() + fault.what();
    if (const Referable* culprit = Use<Scene>().RunningOwner(); culprit && !fault.origin.file) {
        line = fmt::format("{}{} ({})", culprit->origin.Prefix(), fault.what(), culprit->Describe());
    }

    std::vector<std::string>& faults = World::Get().m_Faults;
    // Whole lines are compared, so the same mistake with another index in its text is logged
    // again.
    if (std::ranges::find(faults, line) != faults.end()) return;
    Log::Error("{}", line);
    faults.push_back(std::move(line));
}

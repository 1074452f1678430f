#include "sandbox/Sandbox.h"

namespace sandbox {

Sandbox::Sandbox(const SandboxOptions& options, const Settings& settings, const Clock& clock)
    : resources(options.contentFolder / "server", settings.Text(ResourceCheck::kPassPhraseSetting), scenarios),
      server(clock) {
    scenarios.Set(options.scenarios);
}

Sandbox::~Sandbox() = default;

}  // namespace sandbox

#include <clocale>
#include <exception>
#include <iostream>

#include "CommandLine.h"
#include "GameTypes.h"
#include "PlayGame.h"
#include "PrintLevel.h"
#include "PrintStore.h"
#include "SaveSession.h"
#include "WindowBackend.h"
#include "bot/Autoplay.h"
#include "engine/backend/platform/StopSignal.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Version.h"
#include "engine/platform/AnalyticsJsonLines.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/NotificationsPrint.h"
#include "engine/platform/StopRequest.h"

namespace huelink {
namespace {

// Frames of a headless run (five seconds of game time).
constexpr int kHeadlessFrames = 300;

// The desktop backends of the services a game session uses. Without its
// file the game runs on without analytics. A run with a window has its
// window backend opened with it; a headless one only if it rumbles.
void OpenDesktopServices(const std::filesystem::path& folder, const bool windowed) {
    try {
        hl::SetAnalytics(std::make_unique<hl::JsonLinesAnalytics>(folder));
    } catch (const std::exception& error) {
        std::cerr << "warning: " << error.what() << "; the game runs without analytics\n";
    }
    hl::SetHaptics(MakeControllerHaptics(windowed));
}

int Run(const CommandLine& commandLine) {
    if (commandLine.help) {
        std::cout << CommandLine::Help();
        return 0;
    }
    if (commandLine.version) {
        std::cout << hl::ProductName() << ' ' << hl::ProductVersion() << '\n';
        return 0;
    }
    std::string contentError;
    const std::optional<std::filesystem::path> content =
        hl::FindContentRoot(hl::ContentRootCandidates(hl::ExecutablePath()), kStartScene, contentError);
    if (!content) {
        std::cerr << "huelink: " << contentError << '\n';
        return 1;
    }
    hl::Resources::SetContentRoot(*content);
    if (commandLine.printLevel) {
        PrintLevel(std::cout, *commandLine.printLevel);
        return 0;
    }

    const std::filesystem::path folder = commandLine.dataDir ? *commandLine.dataDir : hl::DefaultDataFolder("huelink");
    if (commandLine.printStore || commandLine.printNotifications) {
        if (!OpenSaveToRead(folder)) {
            return 1;
        }
        if (commandLine.printStore) {
            PrintStore(std::cout, hl::Store());
        } else {
            hl::PrintNotifications(std::cout);
        }
        return 0;
    }
    PlayedSave save;
    if (!OpenSaveToPlay(folder, save)) {
        return 1;
    }
    OpenDesktopServices(folder, !commandLine.autoplay && !commandLine.headless);
    return PlayWithSave(*save.store, [&commandLine] {
        if (commandLine.autoplay) {
            return Autoplay(*commandLine.autoplay, commandLine.seed.value_or(1), std::cout);
        }
        if (commandLine.headless) {
            return PlayHeadless(kHeadlessFrames);
        }
        if (commandLine.screenshot) {
            return TakeScreenshot(*commandLine.screenshot, commandLine.frames);
        }
        return PlayInWindow();
    });
}

}  // namespace
}  // namespace huelink

int main(const int argc, char** argv) {
    // Dates in saved texts follow the user's locale; numbers stay in the C locale.
    std::setlocale(LC_TIME, "");
    hl::InstallStopSignals();
    hl::SetStopQuery(&hl::StopSignal);
    hl::SetLogPrefix("huelink");

    huelink::CommandLine commandLine;
    std::string error;
    if (!huelink::CommandLine::Parse(argc, argv, commandLine, error)) {
        std::cerr << "huelink: " << error << '\n';
        return 2;
    }
    try {
        const int status = huelink::Run(commandLine);
        // A stop by signal ends like a normal exit, with the shell's status for it.
        return hl::StopRequested() != 0 ? 128 + hl::StopRequested() : status;
    } catch (const std::exception& failure) {
        std::cerr << "huelink: " << failure.what() << '\n';
        return 1;
    }
}

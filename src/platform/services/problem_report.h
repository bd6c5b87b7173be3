// "Report a problem": the settings panel asks for a report and shows the player the sentence it
// gets back. The front end decides what a report is and where it goes (natively a file in the
// data folder holding the run's recording, the save before and after, the last log lines and the
// build's version; in the browser the same file offered as a download). Nothing is sent anywhere.
#pragma once
#include <functional>
#include <string>

namespace platform {

class ProblemReport {
  public:
    // Makes a report and returns what to tell the player ("Report saved: ...").
    using Writer = std::function<std::string()>;
    // The front end's writer (null: reports cannot be made in this run).
    static void SetWriter(Writer writer);
    static bool available();
    // The writer's sentence, or one saying that no report can be made here.
    static std::string Make();
};

}  // namespace platform

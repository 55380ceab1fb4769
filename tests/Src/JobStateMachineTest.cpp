// The job state machine: stop-cause texts, tags and categories, and the idle
// machine.
#include "JobStateMachine.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using JSM = JobStateMachine;

TEST(JobStateMachineTexts, StopCauseTextsTagsAndCategories)
{
    struct Case
    {
        JSM::StopCause cause;
        const char* text;
        JSM::StopCategory category;
    };
    const Case cases[] = {
        {JSM::UNDEFINED, "UNDEFINED", JSM::BOUNDARY_VIOLATION},
        {JSM::H00, "", JSM::PROPER_TERMINATION},
        {JSM::EXPLICIT, "", JSM::PROPER_TERMINATION},
        {JSM::VALVE_FAILURE, "Ventil-Fehler", JSM::COMPONENT_FAILURE},
        {JSM::COMPRESSOR_FAILURE, "Kompressor-Fehler", JSM::COMPONENT_FAILURE},
        {JSM::PRESSURE_FAILURE, "Drucksensor fehlerhaft", JSM::COMPONENT_FAILURE},
        {JSM::DEPOT_FAILURE, "Fehler in Depot-Einheit", JSM::COMPONENT_FAILURE},
        {JSM::LACK_OF_DEPOT_SPACE, "Gasdepot zu voll", JSM::BOUNDARY_VIOLATION},
        {JSM::E09, "Eingangsdruck zu hoch für Rückpumpvorgang", JSM::BOUNDARY_VIOLATION},
        {JSM::PRESS_BALANCE_TIMEOUT, "Zeitüberschreitung bei Druckausgleich", JSM::BOUNDARY_VIOLATION},
        {JSM::UNUSED, "k.a.", JSM::BOUNDARY_VIOLATION},
        {JSM::HUMIDITY_FAILURE, "Feuchtesensor fehlerhaft", JSM::COMPONENT_FAILURE},
        {JSM::E22, "---", JSM::BOUNDARY_VIOLATION},
        {JSM::SO2_CONTAMINATION, "Gas stark kontaminiert\nSelbstreinigung wurde eingeleitet",
         JSM::BOUNDARY_VIOLATION},
        {JSM::E50, "UNDEFINED", JSM::BOUNDARY_VIOLATION},
        {JSM::SELFTEST_E63, "UNDEFINED", JSM::BOUNDARY_VIOLATION},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JSM::PrintStopCause(c.cause), QString::fromUtf8(c.text)) << c.cause;
        EXPECT_EQ(JSM::CategoryOf(c.cause), c.category) << c.cause;
    }
    EXPECT_EQ(JSM::PrintStateTag(JSM::TYPE_Q, 12, JSM::UNDEFINED), "Q12");
    EXPECT_EQ(JSM::PrintStateTag(JSM::TYPE_B, 4, JSM::E15), "B04-15");
    EXPECT_EQ(JSM::PrintStateTag(JSM::TYPE_P, 5, JSM::E51), "P05-51");
    EXPECT_EQ(JSM::PrintStateTag(JSM::TYPE_J, 104, JSM::H00), "J104-00");
}

TEST(JobStateMachineIdle, AJobWithoutTypeStartsNothing)
{
    JSM m;
    QSignalSpy started(&m, &JSM::Started);
    m.Start(JSM::TYPE_0);
    m.Start(JSM::Type('X'));
    m.Stop();
    EXPECT_FALSE(m.IsRunning());
    EXPECT_EQ(m.GetType(), JSM::TYPE_0);
    EXPECT_EQ(m.GetPhase(), VZ::INVALID);
    EXPECT_EQ(m.GetProgress(), VZ::INVALID);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(m.GetSnapshot().type, JSM::TYPE_0);
    EXPECT_EQ(m.GetSnapshot().stopCause, JSM::UNDEFINED);
}

} // namespace

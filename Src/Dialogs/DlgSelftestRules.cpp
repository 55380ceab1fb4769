#include "DlgSelftestRules.h"

#include <QCoreApplication>

using JSM = JobStateMachine;

int SelftestRow(JSM::Type type)
{
    switch (type) {
    case JSM::TYPE_P:
        return 1;
    case JSM::TYPE_Q:
        return 2;
    case JSM::TYPE_R:
        return 3;
    default:
        return 0;
    }
}

SelftestEnd SelftestStopped(const JSM::Snapshot& snap, SelftestChain& chain)
{
    SelftestEnd end;
    const bool proper = snap.stopCategory == JSM::PROPER_TERMINATION;
    if (proper && snap.stopCause == JSM::COMPLETED) {
        end.passed = true;
        end.text = QCoreApplication::translate("DlgSelftest", "Bestanden");
        end.colour = testPassedColor;
    } else if (!proper) {
        end.text = JSM::PrintStateTag(snap.type, snap.lastPhase, snap.stopCause);
        end.colour = testFailedColor;
    } else {
        // Stopped by the operator: no verdict, the label back at rest.
        end.colour = testDefaultColor;
    }
    // A component failure ends a chain, and so does a stop: the operator's
    // stop clears the chain before the end arrives, and nothing else stops a
    // test.
    if (snap.stopCategory == JSM::COMPONENT_FAILURE || (proper && !end.passed))
        chain.testAll = false;

    end.row = SelftestRow(snap.type);
    const JSM::Type balance = proper ? JSM::TYPE_0 : JSM::TYPE_F;
    switch (snap.type) {
    case JSM::TYPE_P:
        chain.passedP = end.passed;
        end.next = chain.testAll ? JSM::TYPE_Q : balance;
        break;
    case JSM::TYPE_Q:
        chain.passedQ = end.passed;
        end.next = chain.testAll && chain.passedP && chain.passedQ ? JSM::TYPE_R : balance;
        break;
    case JSM::TYPE_R:
        chain.passedR = end.passed;
        end.next = balance;
        break;
    default:
        end = SelftestEnd();
        break;
    }
    return end;
}

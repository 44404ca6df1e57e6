/*
 * Declares the presenter tests' pages to the debug menu and gives the row page's actions bodies
 * that record their calls. Each Describe() builds its descriptor once, in a function-local static,
 * and hands out the same reference afterwards; Descriptor() in the header returns it for an
 * instance. The labels, tab names and group names given here are what the tests compare against,
 * so a change here changes the rows and sections they expect.
 */
#include "tests/packages/debugmenu/Presenters/PresenterPages.h"

#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Attributes/PinnedDebugItem.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"
#include "tests/packages/debugmenu/ItemOf.h"

namespace Velostra::DebugMenu::Testing {

// The pointer is only tested for null and logged as a word: 3, "abc" and a null page give
// "Configure 3 abc none".
void PresenterRowsPage::Configure(int amount, std::string label, std::shared_ptr<PresenterRowsPage> other) {
    calls.push_back("Configure " + std::to_string(amount) + " " + label + (other ? " other" : " none"));
}

// Only the sum is logged, so 1, 2, 3 and 4 give "Four 10" and the order of the arguments does not
// show.
void PresenterRowsPage::Four(int a, int b, int c, int d) {
    calls.push_back("Four " + std::to_string(a + b + c + d));
}

void PresenterRowsPage::Ping() { calls.push_back("Ping"); }

const PageDescriptor& PresenterRowsPage::Describe() {
    // Params gives one name for each C++ parameter, in their order; Ping takes none and leaves it
    // out. The closing true makes Locked the read-only row.
    static const PageDescriptor descriptor =
        PageBuilder<PresenterRowsPage>()
            .Field(HEX_DEBUG_MEMBER(PresenterRowsPage::m_count), DebugValue("Count", "How many", "Rows"))
            .Field(HEX_DEBUG_MEMBER(PresenterRowsPage::m_flag), DebugValue("Flag", "", "Rows"))
            .Field(HEX_DEBUG_MEMBER(PresenterRowsPage::m_ratio), DebugValue("Ratio", "", "Rows"))
            .Field(HEX_DEBUG_MEMBER(PresenterRowsPage::m_text), DebugValue("Text", "", "Rows"))
            .Field(HEX_DEBUG_MEMBER(PresenterRowsPage::m_speed), DebugValue("Speed", "", "Rows"))
            .Field(HEX_DEBUG_MEMBER(PresenterRowsPage::m_locked), DebugValue("Locked", "", "Rows", "", "", true))
            .Field(HEX_DEBUG_MEMBER(PresenterRowsPage::m_pinnedCount), DebugValue("Pinned count", "", "Rows"),
                   PinnedDebugItem(0.5f, 0.5f))
            .Field(HEX_DEBUG_MEMBER(PresenterRowsPage::m_none), DebugValue("None", "", "Rows"))
            .Method(HEX_DEBUG_MEMBER(PresenterRowsPage::Configure), Params("amount", "label", "other"),
                    DebugMethod("Configure", "", "Rows"))
            .Method(HEX_DEBUG_MEMBER(PresenterRowsPage::Four), Params("a", "b", "c", "d"), DebugMethod("Four", "", "Rows"))
            .Method(HEX_DEBUG_MEMBER(PresenterRowsPage::Ping), DebugMethod("Ping", "", "Rows"))
            .Build();
    return descriptor;
}

const PageDescriptor& PresenterSectionsPage::Describe() {
    // The fourth argument names the group: Alpha gets two values, Beta one value and the Poke
    // action. The three free values leave it out and so belong to no section.
    static const PageDescriptor descriptor =
        PageBuilder<PresenterSectionsPage>()
            .Field(HEX_DEBUG_MEMBER(PresenterSectionsPage::m_alphaOne), DebugValue("Alpha one", "", "Sections", "Alpha"))
            .Field(HEX_DEBUG_MEMBER(PresenterSectionsPage::m_alphaTwo), DebugValue("Alpha two", "", "Sections", "Alpha"))
            .Field(HEX_DEBUG_MEMBER(PresenterSectionsPage::m_beta), DebugValue("Beta value", "", "Sections", "Beta"))
            .Field(HEX_DEBUG_MEMBER(PresenterSectionsPage::m_freeOne), DebugValue("Free one", "", "Sections"))
            .Field(HEX_DEBUG_MEMBER(PresenterSectionsPage::m_freeTwo), DebugValue("Free two", "", "Sections"))
            .Field(HEX_DEBUG_MEMBER(PresenterSectionsPage::m_freeThree), DebugValue("Free three", "", "Sections"))
            .Method(HEX_DEBUG_MEMBER(PresenterSectionsPage::Poke), DebugMethod("Poke", "", "Sections", "Beta"))
            .Build();
    return descriptor;
}

const PageDescriptor& PresenterSingleGroupPage::Describe() {
    // Both values share one group and none stays outside it; a value without a group would stop
    // the section from opening by itself.
    static const PageDescriptor descriptor =
        PageBuilder<PresenterSingleGroupPage>()
            .Field(HEX_DEBUG_MEMBER(PresenterSingleGroupPage::m_first), DebugValue("First", "", "Single", "Only"))
            .Field(HEX_DEBUG_MEMBER(PresenterSingleGroupPage::m_second), DebugValue("Second", "", "Single", "Only"))
            .Build();
    return descriptor;
}

// The lookup goes by the C++ member name, such as "m_count", and not by the label "Count".
std::shared_ptr<IDebugValue> PresenterValueOf(const std::shared_ptr<PresenterRowsPage>& page, std::string_view member) {
    return ItemOf<IDebugValue>(page, member);
}

std::shared_ptr<IDebugMethod> PresenterMethodOf(const std::shared_ptr<PresenterRowsPage>& page, std::string_view member) {
    return ItemOf<IDebugMethod>(page, member);
}

} // namespace Velostra::DebugMenu::Testing

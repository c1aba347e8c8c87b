// The three-part toolbar layout: where the centre group goes, the size it
// asks for, the order in which the groups get their width, and the stop for a
// toolbar without exactly three parts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "panel/CenteringHStackLayout.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/Views.h"

namespace penloom {
namespace {

using namespace platform::viewdeck;

// A subview of a fixed width that records the widths it was offered.
LayoutSubview fixedWidth(double width, std::vector<double>* offers = nullptr, double priority = 0) {
    return LayoutSubview(
        [width, offers](ProposedSize proposal) {
            if (offers) offers->push_back(proposal.width.value_or(-1));
            return Size{width, 20};
        },
        priority);
}

struct CentreCase {
    double leading, centre, trailing;
    double expectedOrigin;
};

class CentreOriginTest : public testing::TestWithParam<CentreCase> {};

TEST_P(CentreOriginTest, PlacesTheCentreGroupAndHugsTheEdges) {
    const CentreCase c = GetParam();
    const CenteringHStackLayout layout(4);
    const LayoutSubviews subviews{fixedWidth(c.leading), fixedWidth(c.centre), fixedWidth(c.trailing)};
    layout.placeSubviews(makeRect(0, 0, 300, 30), ProposedSize{300, 30}, subviews);

    EXPECT_EQ(subviews[1].placement()->position, (Point{c.expectedOrigin, 15}));
    EXPECT_EQ(subviews[1].placement()->anchor, UnitPoint::leading());
    EXPECT_EQ(subviews[1].placement()->proposal, (ProposedSize{c.centre, 30}));
    EXPECT_EQ(subviews[0].placement()->position, (Point{0, 15}));
    EXPECT_EQ(subviews[0].placement()->anchor, UnitPoint::leading());
    EXPECT_EQ(subviews[2].placement()->position, (Point{300, 15}));
    EXPECT_EQ(subviews[2].placement()->anchor, UnitPoint::trailing());
    EXPECT_EQ(subviews[2].placement()->frame.maxX(), 300);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CentreOriginTest,
                         testing::Values(CentreCase{60, 80, 60, 110},    // centred
                                         CentreCase{120, 80, 60, 124},   // pushed right by the leading group
                                         CentreCase{60, 80, 120, 96}));  // pushed left by the trailing group

TEST(CenteringHStackLayoutTest, AsksForTheProposalPlusTenInHeight) {
    const CenteringHStackLayout layout(4);
    EXPECT_EQ(layout.sizeThatFits(ProposedSize{}, {}), (Size{10, 20}));
    EXPECT_EQ(layout.sizeThatFits(ProposedSize{200, 28}, {}), (Size{200, 38}));
}

TEST(CenteringHStackLayoutTest, TheHighestPriorityGroupIsOfferedTheWidthFirst) {
    std::vector<double> leadingOffers, centreOffers, trailingOffers;
    const LayoutSubviews subviews{fixedWidth(60, &leadingOffers), fixedWidth(80, &centreOffers, 1),
                                  fixedWidth(200, &trailingOffers)};
    CenteringHStackLayout(4).placeSubviews(makeRect(0, 0, 300, 30), ProposedSize{300, 30}, subviews);
    // 300 - 2 × 4 = 292 for the centre, then what is left, in position order,
    // going negative when the groups do not fit.
    EXPECT_EQ(centreOffers.front(), 292);
    EXPECT_EQ(leadingOffers.front(), 212);
    EXPECT_EQ(trailingOffers.front(), 152);
}

TEST(CenteringHStackLayoutTest, LaysOutAToolbarOfTheViewTree) {
    ViewGraph graph(CustomLayout(std::make_shared<CenteringHStackLayout>(4),
                                 {HStack({Button("Revert", [] {})}).frame(60, std::nullopt),
                                  Text("Proofread").frame(80, std::nullopt),
                                  HStack({Button("Done", [] {})}).frame(120, std::nullopt)}));
    Driver driver(graph);
    const auto toolbar = driver.findKind(NodeKind::layout);
    ASSERT_TRUE(toolbar);
    const std::vector<Placement> placements = driver.placements(*toolbar, makeRect(0, 0, 300, 30));
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_EQ(placements[1].position.x, 96);
}

TEST(CenteringHStackLayoutDeathTest, StopsUnlessThereAreExactlyThreeSubviews) {
    const CenteringHStackLayout layout(4);
    const LayoutSubviews two{fixedWidth(10), fixedWidth(10)};
    EXPECT_DEATH(layout.placeSubviews(makeRect(0, 0, 300, 30), ProposedSize{300, 30}, two),
                 "Internal error: Invalid CenteringHStackLayout with 2 subviews\\. Expected exactly 3 subviews\\.");
}

}  // namespace
}  // namespace penloom

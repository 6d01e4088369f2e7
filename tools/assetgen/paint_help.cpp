/*
 * Paints the help pages and the tutorial overlay from two fixed tables of five steps, one for
 * batting and one for bowling; a spec index of 0 picks batting and any other value picks bowling.
 * The help page stacks all five steps as rows, while the tutorial lays the first four out as
 * numbered cards. Both ask commonEm for one body size first, then wrap and draw at that same size
 * and width, so the measured lines are the drawn lines.
 */
#include <algorithm>
#include <array>
#include <string>

#include "diagrams.h"
#include "painters.h"

namespace crease::assetgen {

namespace {

// The pointers refer to string literals, so a step owns nothing and the tables can be constexpr.
struct Step {
  Diagram diagram;
  const char* title;
  const char* text;
};

// How batting and bowling work, as the controls of the match do it.
constexpr std::array<Step, 5> kBattingHelp{{
    {Diagram::Swipe, "SWIPE TO HIT", "Swipe the way you want the ball to go, just as it reaches the bat."},
    {Diagram::Timing, "TIME IT", "A swipe on time sends the ball racing away. Too early or too late and you miss or edge it."},
    {Diagram::ShotButtons, "TAP TO PLAY", "Prefer buttons? Choose Tap to Play in Settings and press a shot button as the ball arrives."},
    {Diagram::Running, "RUN", "Tap RUN to set off for a run. Tap CANCEL to send your batsman back."},
    {Diagram::SideStep, "MOVE IN THE CREASE", "Hold the arrows during the bowler's run-up to step across the crease."},
}};

// Table order is screen order and gives the tutorial its badge numbers. The tutorial stops after
// four entries, so the fifth of either table shows on the help page alone.
constexpr std::array<Step, 5> kBowlingHelp{{
    {Diagram::Length, "PICK THE LENGTH", "Drag the target along the pitch: full near the batsman, short near you."},
    {Diagram::ConfirmTap, "LOCK IT IN", "Tap the pitch quickly to confirm where the ball will pitch."},
    {Diagram::Meter, "STOP THE METER", "Tap to stop the speed meter. Stop it in the red zone at the top and it is a no-ball."},
    {Diagram::Spin, "CHOOSE THE SPIN", "The spin arrow swings left and right. Tap when it shows the turn you want."},
    {Diagram::Field, "SET YOUR FIELD", "Before the ball, change the field with the arrows and pick the side to bowl from."},
}};

TextStyle titleStyle(float maxEm) {
  TextStyle t;
  t.top = hex(0xFFF6D0);
  t.bottom = hex(0xFFC83D);
  t.outline = hex(0x050B1E, 0.9F);
  t.outlineEm = 0.07F;
  t.shadowEm = 0.05F;
  t.options.maxEm = maxEm;
  t.options.align = Align::Left;
  return t;
}

// The line spacing of 1.25 is repeated as a number in commonEm; change both together or the
// measured height no longer matches the drawn one.
TextStyle bodyStyle(float maxEm, Align align) {
  TextStyle t;
  t.top = hex(0xFFFFFF);
  t.bottom = hex(0xDCE6F5);
  t.outline = hex(0x050B1E, 0.8F);
  t.outlineEm = 0.05F;
  t.shadowEm = 0.04F;
  t.options.maxEm = maxEm;
  t.options.align = align;
  t.options.lineSpacing = 1.25F;
  return t;
}

// Wraps a paragraph to the width at the given size and joins the lines for drawing.
std::string wrapped(const Font& font, const char* text, float em, float width) {
  std::string out;
  // The newline goes in front of a line once there is text before it, so the result has no
  // trailing newline to add height.
  for (const std::string& line : wrapText(font, text, em, width)) out += (out.empty() ? "" : "\n") + line;
  return out;
}

// The largest body size, up to maxEm, at which every step's text wraps into a box of the given size,
// so that all steps of a page read at one size.
float commonEm(const Font& font, const std::array<Step, 5>& steps, size_t count, float maxEm, float width, float height) {
  // Each try is 5% smaller than the last, which gives at most 18 sizes before the 40% floor.
  for (float em = maxEm; em > maxEm * 0.4F; em *= 0.95F) {
    bool fits = true;
    for (size_t i = 0; i < count && fits; ++i) {
      const auto lines = static_cast<float>(wrapText(font, steps[i].text, em, width).size());
      // n lines need (n - 1) * 1.25 + 1.05 em. On the help page the box is 0.48 of a row and em
      // starts at 0.2 of it: two lines take 2.3 em, or 0.46, and fit, while three take 3.55 em, or
      // 0.71, and fit only after eight reductions, at about 0.133.
      fits = ((lines - 1) * 1.25F + 1.05F) * em <= height;
    }
    if (fits) return em;
  }
  return maxEm * 0.4F;
}

}  // namespace

void paintHelpPage(const Art& a) {
  const auto& steps = a.spec.index == 0 ? kBattingHelp : kBowlingHelp;
  const float w = a.fw(), h = a.fh();
  const float rowH = h / static_cast<float>(steps.size());
  // The 1.88 row heights are the picture's left margin 0.1, its width 1.4, the gap 0.16 and a
  // right margin of 0.22. Change it along with pic and textX below.
  const float textW = w * 0.98F - rowH * 1.88F;
  const float em = commonEm(a.font, steps, steps.size(), rowH * 0.2F, textW, rowH * 0.48F);
  for (size_t i = 0; i < steps.size(); ++i) {
    const float y = rowH * static_cast<float>(i);
    const Rect row{w * 0.01F, y + rowH * 0.05F, w * 0.98F, rowH * 0.9F};
    paint(a.img, roundRect(row, rowH * 0.16F), i % 2 == 0 ? hex(0x050B1E, 0.55F) : hex(0x0E1F4A, 0.55F));
    const Rect pic{row.x + rowH * 0.1F, row.y + rowH * 0.06F, rowH * 1.4F, row.h - rowH * 0.12F};
    paint(a.img, roundRect(pic, rowH * 0.12F), hex(0x1B3B80, 0.7F));
    drawDiagram(a.img, steps[i].diagram, pic.inset(rowH * 0.06F), a.font);
    const float textX = pic.right() + rowH * 0.16F;
    drawText(a.img, a.font, steps[i].title, {textX, row.y + rowH * 0.08F, textW, rowH * 0.24F}, titleStyle(rowH * 0.26F));
    drawText(a.img, a.font, wrapped(a.font, steps[i].text, em, textW), {textX, row.y + rowH * 0.36F, textW, rowH * 0.48F}, bodyStyle(em, Align::Left));
  }
}

void paintTutorial(const Art& a) {
  const bool batting = a.spec.index == 0;
  const auto& steps = batting ? kBattingHelp : kBowlingHelp;
  const float w = a.fw(), h = a.fh();
  a.img.fill(fullMask(a.w(), a.h()), Paint::vertical(a.img.bounds(), hex(0x030816, 0.82F), hex(0x0A1636, 0.78F)));
  const float tw = w * 0.44F;
  drawRibbonTitle(a.img, a.font, batting ? "HOW TO BAT" : "HOW TO BOWL", {(w - tw) / 2, h * 0.04F, tw, h * 0.11F});
  // Four cards across; the skip button sits over the bottom-right corner.
  const float cardW = w * 0.215F, gap = w * 0.025F, x0 = (w - 4 * cardW - 3 * gap) / 2;
  // Four cards and three gaps take 0.86 + 0.075 = 0.935 of the width, so x0 leaves 0.0325 on each
  // side. The text width of 0.84 card matches the 0.08 margins used for the body box.
  const float cardH = h * 0.62F, textW = cardW * 0.84F;
  // Only the four steps shown are measured, so a long fifth text cannot shrink the cards' type.
  const float em = commonEm(a.font, steps, 4, cardH * 0.045F, textW, cardH * 0.28F);
  for (size_t i = 0; i < 4; ++i) {
    const Rect card{x0 + static_cast<float>(i) * (cardW + gap), h * 0.2F, cardW, cardH};
    PanelStyle ps;
    ps.borderWidth = w * 0.004F;
    ps.radius = w * 0.015F;
    ps.shadow = w * 0.006F;
    drawPanel(a.img, card, ps);
    const float badge = card.w * 0.12F;
    // The badge value is a radius and the circle is centred on the card's top edge, so half of it
    // stands above the card; it must follow drawPanel to lie on top.
    paint(a.img, circle(card.cx(), card.y, badge), Paint::vertical({0, card.y - badge, 0, 2 * badge}, hex(0xFFE98A), hex(0xC48A00)));
    TextStyle num = titleStyle(badge * 1.1F);
    num.options.align = Align::Center;
    num.top = num.bottom = hex(0x3A1E00);
    num.outline = hex(0xFFF6D0);
    drawText(a.img, a.font, std::to_string(i + 1), {card.cx() - badge * 0.6F, card.y - badge * 0.55F, badge * 1.2F, badge * 1.1F}, num);
    // Down the card the picture takes 0.10 to 0.52 of the height, the title 0.56 to 0.63 and the
    // body 0.67 to 0.95. The body's 0.28 is also the height passed to commonEm.
    const Rect pic{card.x + card.w * 0.08F, card.y + card.h * 0.1F, card.w * 0.84F, card.h * 0.42F};
    paint(a.img, roundRect(pic, card.w * 0.04F), hex(0x1B3B80, 0.7F));
    drawDiagram(a.img, steps[i].diagram, pic.inset(card.w * 0.05F), a.font);
    TextStyle title = titleStyle(card.h * 0.06F);
    title.options.align = Align::Center;
    drawText(a.img, a.font, steps[i].title, {card.x + card.w * 0.06F, card.y + card.h * 0.56F, card.w * 0.88F, card.h * 0.07F}, title);
    drawText(a.img, a.font, wrapped(a.font, steps[i].text, em, textW), {card.x + card.w * 0.08F, card.y + card.h * 0.67F, textW, card.h * 0.28F}, bodyStyle(em, Align::Center));
  }
  drawText(a.img, a.font, "Tap SKIP when you are ready to play", {w * 0.2F, h * 0.88F, w * 0.5F, h * 0.05F}, bodyStyle(h * 0.045F, Align::Center));
}

}  // namespace crease::assetgen

#include "ui/coin_counter.h"

#include <algorithm>
#include <cmath>

#include "platform/time.h"
#include "ui/ui.h"

namespace crease {

namespace {
struct Arrival {
  int toCount = 0;      // coins the count-up covers
  int announced = 0;    // coins the "+N" shows
  float since = -1e9f;  // unscaled time: the count goes on while the game is paused
};
Arrival& arrival() {
  static Arrival a;
  return a;
}
float elapsed() {
  return Time::unscaledTime() - arrival().since;
}
constexpr Color kGold{1, 0.8666667f, 0.13333334f, 1};
}  // namespace

void CoinCounter::coinsArrived(int coins) {
  if (coins <= 0) return;
  Arrival& a = arrival();
  // Coins that come while others are still arriving join them: the count goes on from where it stands.
  const bool showing = elapsed() < kShowSeconds;
  const int stillToCount =
      showing ? static_cast<int>(std::lround(static_cast<float>(a.toCount) * std::max(0.0f, remaining())))
              : 0;
  a.toCount = stillToCount + coins;
  a.announced = showing ? a.announced + coins : coins;
  a.since = Time::unscaledTime();
}

float CoinCounter::remaining() {
  if (elapsed() >= kShowSeconds) return -1;
  const float t = std::clamp(elapsed() / kCountSeconds, 0.0f, 1.0f);
  return 1 - t * (2 - t);  // quick at first, easing into the new balance
}

int CoinCounter::shownBalance(int coins) {
  const float left = remaining();
  if (left <= 0) return coins;
  return coins - static_cast<int>(std::lround(static_cast<float>(arrival().toCount) * left));
}

std::string CoinCounter::arrivingText() {
  return remaining() < 0 ? std::string() : "+" + std::to_string(arrival().announced);
}

void CoinCounter::draw(float y, int coins) {
  const ui::Anchor right(UiEdge::Right);
  ui::DrawTexture(710, y, 247, 61, IMAGE_TYPE::WC_TEX_COINS_HUD);
  ui::Label(803, y - 10, 225, 75, std::to_string(shownBalance(coins)), 34, Color::white(),
            TextAnchor::MiddleLeft);
  const std::string plus = arrivingText();
  if (plus.empty()) return;
  // "+N" rises under the plate towards the balance and fades in the last half second.
  const float t = elapsed();
  Color c = kGold;
  c.a = std::clamp((kShowSeconds - t) / 0.5f, 0.0f, 1.0f);
  ui::Label(790, y + 70 - 14 * std::min(t, 1.0f), 160, 40, plus, 30, c, TextAnchor::MiddleCenter);
}

void CoinCounter::reset() {
  arrival() = Arrival{};
}

}  // namespace crease

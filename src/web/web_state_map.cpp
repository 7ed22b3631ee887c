#include "web/web_state_map.h"

#include <charconv>
#include <cstddef>
#include <span>
#include <string>

#include "states/state_outlines.h"
#include "states/state_table.h"
#include "web/browser.h"

namespace volandra {
namespace {

// Rounded half away from zero. A border point both neighbours share rounds alike for each, so
// they still meet exactly.
int Tenths(int coordinate) {
  const int scaled = coordinate * 10;
  const int half = kMapUnitsPerPoint / 2;
  return (scaled + (scaled < 0 ? -half : half)) / kMapUnitsPerPoint;
}

void AppendTenths(std::string& out, int tenths) {
  if (tenths < 0) {
    out += '-';
    tenths = -tenths;
  }
  char digits[12];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, tenths / 10).ptr);
  if (tenths % 10 != 0) {
    out += '.';
    out += static_cast<char>('0' + tenths % 10);
  }
}

// State 1 to 50's outline as SVG path data in map units, to a tenth.
std::string StatePathData(int state) {
  std::string d;
  for (const std::span<const MapPoint> ring : StateRings(state)) {
    // The pairs after the first are lines to them; Z closes the ring.
    d += 'M';
    for (std::size_t i = 0; i < ring.size(); ++i) {
      if (i > 0) d += ' ';
      AppendTenths(d, Tenths(ring[i].x));
      d += ' ';
      AppendTenths(d, Tenths(ring[i].y));
    }
    d += 'Z';
  }
  return d;
}

}  // namespace

void DrawPageMap() {
  StateData data;
  LoadStateData(data);
  for (int state = 1; state <= 50; ++state) {
    const StateRecord& record = data.state_table[static_cast<std::size_t>(state)];
    volandra_map_state(state, record.name.c_str(), record.capital.c_str(),
                       StatePathData(state).c_str());
  }
}

}  // namespace volandra

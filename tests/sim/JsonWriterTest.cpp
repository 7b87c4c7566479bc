// The simulator's JSON writer: every document it writes is valid JSON.
#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace turvel::sim {
namespace {

// JSON has no NaN or infinity: a real that is not finite is written as null,
// alone, as a field and inside a row; finite ones keep their shortest form.
TEST(JsonWriter, ARealThatIsNotFiniteIsNull) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  JsonWriter json;
  json.BeginObject();
  json.RealField("Nan", kNan);
  json.RealField("Inf", -kInf);
  json.RealField("Half", 0.5);
  json.Key("Row");
  json.RealRow(std::vector<double>{0.25, kInf, kNan, 1e-300});
  json.EndObject();
  EXPECT_EQ(json.Text(),
            "{\n  \"Nan\": null,\n  \"Inf\": null,\n  \"Half\": 0.5,\n  \"Row\": [0.25, null, null, 1e-300]\n}\n");
}

}  // namespace
}  // namespace turvel::sim

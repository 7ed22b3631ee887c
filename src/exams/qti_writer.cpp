/*
 * Builds a zip package in memory from a loaded test and returns its bytes. QtiPackage adds a
 * manifest, a test document and one item document a question, each produced as a string by its own
 * XmlWriter. The three kinds of document refer to one another only by identifier and path, so all
 * of them take these from ItemId and ItemPath, with the question's position in the test as the
 * shared key. Every Open needs its own Close, innermost first, before Take; Element and Empty need
 * none.
 */
#include "exams/qti_writer.h"

#include "console/string_helpers.h"
#include "exams/xml_writer.h"
#include "exams/zip_writer.h"

namespace volandra {
namespace {

constexpr const char* kQti = "http://www.imsglobal.org/xsd/imsqti_v2p1";
constexpr const char* kSchemaPlace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kQtiSchema =
    "http://www.imsglobal.org/xsd/imsqti_v2p1 http://www.imsglobal.org/xsd/qti/qtiv2p1/"
    "imsqti_v2p1.xsd";

// Counts from 1: index 0 gives Q1. The item, the test's reference and the manifest's resource must
// carry the same identifier, or the references no longer resolve.
std::string ItemId(std::size_t index) {
  return "Q" + NumberText(static_cast<long>(index) + 1);
}

// Serves both as the zip entry's name and as the href to it; index 0 gives items/Q1.xml.
std::string ItemPath(std::size_t index) {
  return "items/" + ItemId(index) + ".xml";
}

// The choice's identifier: A for the right one, then B, C ... in the test's order.
std::string ChoiceId(std::size_t index) {
  // One letter a choice: index 0 gives A, index 25 gives Z, the last letter there is.
  return std::string(1, static_cast<char>('A' + index));
}

std::string Item(const ExportedQuestion& question, std::size_t index) {
  XmlWriter xml;
  const std::string id = ItemId(index);
  const std::string title = "Question " + NumberText(static_cast<long>(index) + 1);
  xml.Open("assessmentItem", {{"xmlns", kQti},
                              {"xmlns:xsi", kSchemaPlace},
                              {"xsi:schemaLocation", kQtiSchema},
                              {"identifier", id},
                              {"title", title},
                              {"adaptive", "false"},
                              {"timeDependent", "false"}});
  xml.Open("responseDeclaration",
           {{"identifier", "RESPONSE"}, {"cardinality", "single"}, {"baseType", "identifier"}});
  xml.Open("correctResponse");
  // The first choice is the right answer, so the key is A in every item.
  xml.Element("value", ChoiceId(0));
  xml.Close();
  xml.Close();
  xml.Open("outcomeDeclaration",
           {{"identifier", "SCORE"}, {"cardinality", "single"}, {"baseType", "float"}});
  // The score stays 0 unless response processing raises it.
  xml.Open("defaultValue");
  xml.Element("value", "0");
  xml.Close();
  xml.Close();
  xml.Open("itemBody");
  for (const std::string& line : question.lines) xml.Element("p", line);
  // Without shuffle the right answer would always show first. The identifiers move with their
  // choices, so the key holds in any order.
  xml.Open("choiceInteraction",
           {{"responseIdentifier", "RESPONSE"}, {"shuffle", "true"}, {"maxChoices", "1"}});
  for (std::size_t c = 0; c < question.choices.size(); ++c) {
    xml.Element("simpleChoice", question.choices[c], {{"identifier", ChoiceId(c)}});
  }
  xml.Close();
  xml.Close();
  // The standard template compares RESPONSE with correctResponse and sets SCORE, so both names
  // must stay as declared above.
  xml.Empty("responseProcessing",
            {{"template", "http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct"}});
  xml.Close();
  return xml.Take();
}

std::string Assessment(const ExportedTest& test) {
  XmlWriter xml;
  xml.Open("assessmentTest", {{"xmlns", kQti},
                              {"xmlns:xsi", kSchemaPlace},
                              {"xsi:schemaLocation", kQtiSchema},
                              {"identifier", "TEST"},
                              {"title", test.title}});
  xml.Open("testPart", {{"identifier", "PART"},
                        {"navigationMode", "nonlinear"},
                        {"submissionMode", "simultaneous"}});
  xml.Open("assessmentSection",
           {{"identifier", "SECTION"}, {"title", test.title}, {"visible", "true"}});
  for (std::size_t q = 0; q < test.questions.size(); ++q) {
    // The href is relative to assessment.xml, which lies at the root of the package.
    xml.Empty("assessmentItemRef", {{"identifier", ItemId(q)}, {"href", ItemPath(q)}});
  }
  xml.Close();
  xml.Close();
  xml.Close();
  return xml.Take();
}

std::string Manifest(const ExportedTest& test) {
  XmlWriter xml;
  xml.Open("manifest", {{"xmlns", "http://www.imsglobal.org/xsd/imscp_v1p1"},
                        {"xmlns:xsi", kSchemaPlace},
                        {"xsi:schemaLocation",
                         "http://www.imsglobal.org/xsd/imscp_v1p1 "
                         "http://www.imsglobal.org/xsd/qti/qtiv2p1/qtiv2p1_imscpv1p2_v1p0.xsd"},
                        {"identifier", "MANIFEST"}});
  xml.Open("metadata");
  xml.Element("schema", "QTIv2.1 Package");
  xml.Element("schemaversion", "1.0.0");
  xml.Close();
  xml.Empty("organizations");
  xml.Open("resources");
  xml.Open("resource",
           {{"identifier", "TEST"}, {"type", "imsqti_test_xmlv2p1"}, {"href", "assessment.xml"}});
  xml.Empty("file", {{"href", "assessment.xml"}});
  for (std::size_t q = 0; q < test.questions.size(); ++q) {
    // Ties the test to each item's resource below by its identifier, not by its path.
    xml.Empty("dependency", {{"identifierref", ItemId(q)}});
  }
  xml.Close();
  for (std::size_t q = 0; q < test.questions.size(); ++q) {
    const std::string path = ItemPath(q);
    xml.Open("resource",
             {{"identifier", ItemId(q)}, {"type", "imsqti_item_xmlv2p1"}, {"href", path}});
    xml.Empty("file", {{"href", path}});
    xml.Close();
  }
  xml.Close();
  xml.Close();
  return xml.Take();
}

}  // namespace

std::string QtiPackage(const ExportedTest& test) {
  ZipWriter zip;
  // Content packaging expects the manifest under exactly this name at the root of the zip.
  zip.Add("imsmanifest.xml", Manifest(test));
  zip.Add("assessment.xml", Assessment(test));
  for (std::size_t q = 0; q < test.questions.size(); ++q) {
    zip.Add(ItemPath(q), Item(test.questions[q], q));
  }
  return zip.Finish();
}

}  // namespace volandra

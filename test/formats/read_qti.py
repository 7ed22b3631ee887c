"""Reads the QTI 2.1 packages given with zipfile and xml.etree: checks each archive's files, that
the manifest names the test and every item and that the test refers to every item, and prints,
for each, the test's title, then each item as one line: the text, the right answer (the
correct response), then the wrong ones, separated by tabs, with every run of white space as one
blank."""
import posixpath
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

QTI = "{http://www.imsglobal.org/xsd/imsqti_v2p1}"
CP = "{http://www.imsglobal.org/xsd/imscp_v1p1}"


def plain(text):
    return " ".join((text or "").split())


def text_of(element):
    return plain("".join(element.itertext()))


for path in sys.argv[1:]:
    with zipfile.ZipFile(path) as package:
        assert package.testzip() is None, path
        manifest = ElementTree.fromstring(package.read("imsmanifest.xml"))
        resources = {r.get("href"): r.get("type") for r in manifest.iter(CP + "resource")}
        tests = [href for href, kind in resources.items() if kind == "imsqti_test_xmlv2p1"]
        assert len(tests) == 1, path
        test = ElementTree.fromstring(package.read(tests[0]))
        print("title\t" + test.get("title"))
        refs = [ref.get("href") for ref in test.iter(QTI + "assessmentItemRef")]
        items = [href for href, kind in resources.items() if kind == "imsqti_item_xmlv2p1"]
        assert sorted(refs) == sorted(items), path
        for ref in refs:
            item = ElementTree.fromstring(package.read(posixpath.join(posixpath.dirname(tests[0]), ref)))
            interaction = item.find(f"{QTI}itemBody/{QTI}choiceInteraction")
            assert interaction.get("maxChoices") == "1", ref
            correct = item.findtext(f"{QTI}responseDeclaration/{QTI}correctResponse/{QTI}value")
            choices = interaction.findall(QTI + "simpleChoice")
            right = [c for c in choices if c.get("identifier") == correct]
            wrong = [c for c in choices if c.get("identifier") != correct]
            assert len(right) == 1, ref
            lines = [text_of(p) for p in item.findall(f"{QTI}itemBody/{QTI}p")]
            print("\t".join([plain(" ".join(lines))] + [text_of(c) for c in right + wrong]))
